#pragma once

// The values a book holds as the program writes them, column by column:
// what its statements sum, compare and join on. The kind of each column
// comes from the book's own layout (a key or a number of its field's range,
// an amount that is a number within the amounts the program keeps, a date
// stored as "yyyy-MM-dd"); beside it stand the columns whose values refer to
// other rows or hold keys in their text. A book is checked against them once,
// when it is opened (ProgramBookLayout hands the check to the database layer).

#include "platform/dao/database.h"

#include <QString>
#include <optional>
#include <vector>

namespace core {

// The first `most` values of the book outside the program's domain, each
// as a line naming its table, row, column and value (as a reader of the
// book names a value it refuses), and why it is outside; empty when there
// is none.
std::vector<QString> OutsideDomain(dao::Database& db, int most);

// The account keys of a model row's list (mrTilit) as the program writes
// it: keys above 0 and within 32 bits, or -1 for the choice of no account,
// each followed by a comma (the last may lack it), blanks around them; an
// empty list, or one of blanks only, has none. Nothing for a text that is
// not such a list.
std::optional<std::vector<long>> AccountListKeys(const QString& text);

}  // namespace core
