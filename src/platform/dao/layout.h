#pragma once

// The layouts of a program's books, as the database layer takes them. The
// layer knows nothing of books by itself: the program hands it what it
// makes (DBEngine::setBookLayout), and every book the layer opens is
// compared with that before anything reads it as a book. A book that holds
// a definition the program does not make is not opened (ForeignLayout),
// and is left exactly as it was, with every file beside it.

#include <QString>
#include <vector>

namespace dao {

class Database;

// One definition of a book as the engine keeps it: a row of its schema.
struct SchemaRow {
    QString type;   // "table", "index", "view", "trigger"
    QString name;
    QString table;  // the table it belongs to
    QString sql;    // as stored
    bool hasSql = true;  // false for the engine's own indexes of a table
    bool operator==(const SchemaRow&) const = default;
};

// A definition of a book that no layout of the program has: its kind and
// name, and the text that is not the program's (a column of a table, or the
// whole definition); or, lacking, a table of the program's that lacks a
// column the program reads, text that column's name.
struct ForeignDefinition {
    QString type;
    QString name;
    QString text;
    bool lacking = false;
    bool operator==(const ForeignDefinition&) const = default;
};

class BookLayout {
public:
    virtual ~BookLayout() = default;
    // The definitions among rows (a book's whole schema, in its order) that
    // are not the program's, in their order; empty when every one is. The
    // database layer's own tables are not asked about.
    virtual std::vector<ForeignDefinition> foreign(const std::vector<SchemaRow>& rows) const = 0;
    // The columns of the program's tables among rows (a book's whole
    // schema, every definition in it the program's) that the program reads
    // and the book lacks, as the upgrade leaves them: a column the upgrade
    // adds when it is missing is not lacking. Each is told as a lacking
    // definition of its table; empty when none lacks.
    virtual std::vector<ForeignDefinition> lacking(const std::vector<SchemaRow>& rows) const { return {}; }
    // The definitions of the program's current layout, in the order the
    // program makes them: what a damaged book is rebuilt into.
    virtual std::vector<SchemaRow> current() const = 0;
    // The values of a book open on db that are outside what the program
    // writes in their columns (see core/bookdomain.h), at most `most` of
    // them, each in words naming its table, row, column and value; empty
    // when every value is the program's. A book that holds one is not
    // opened: the program's statements sum, compare and join on them.
    virtual std::vector<QString> outsideDomain(Database& db, int most) const {
        (void)db;
        (void)most;
        return {};
    }
};

}  // namespace dao
