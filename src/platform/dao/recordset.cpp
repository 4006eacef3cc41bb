/*
 * Runs recordsets over an SQLite connection. open turns the source (a bare table or query name, or
 * Jet SQL) into a translated SELECT. For an updatable source it puts each table's rowid in front
 * as key columns, reads the column metadata, and then fetches rows lazily into rows. Navigation
 * moves pos over the rows read and passes over rows flagged deleted; a forward-only set drops the
 * rows it has passed. AddNew and Edit fill buffer, Field::setValue coerces values into it, and
 * Update writes it per table slot. Inside a transaction, each change stores a Change snapshot that
 * keepChanges and takeBackChanges fold or undo by depth.
 */
#include "platform/dao/engine_impl.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace dao {

namespace {

// A bracketed name is accepted whatever it holds, as long as it has a single opening bracket; for
// example "[My Table]". An unbracketed name must be a nonempty run of letters, digits and
// underscores, so any SQL text, which has spaces, is not a bare name.
bool isBareName(const QString& s) {
    if (s.startsWith(u'[') && s.endsWith(u']') && s.count(u'[') == 1) return true;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == u'_')) return false;
    return !s.isEmpty();
}

// Strips the brackets that isBareName accepted: "[My Table]" becomes "My Table".
QString bareName(const QString& s) { return s.startsWith(u'[') ? s.mid(1, s.size() - 2) : s; }

// Whether a table or saved query of that name exists (names are case-blind).
char objectKind(sqlite3* db, const QString& name) {
    // Returns the first character of the object's type: 't' for a table, 'v' for a view. It
    // returns 0 when no such object exists or the statement cannot be prepared.
    sqlite3_stmt* s = nullptr;
    char kind = 0;
    if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE AND type IN ('table','view')",
                           -1, &s, nullptr) == SQLITE_OK) {
        const QByteArray n = name.toUtf8();
        sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) kind = reinterpret_cast<const char*>(sqlite3_column_text(s, 0))[0];
    }
    // sqlite3_finalize on a null statement does nothing, so this also runs when prepare failed.
    sqlite3_finalize(s);
    return kind;
}

// Converts a value to what a field of the given type stores.
Variant coerce(const Variant& v, const ColumnInfo& c) {
    // Null stays Null for every type except Boolean, which stores False.
    if (v.isNull()) {
        if (c.type == FieldType::Boolean) return false;
        return v;
    }
    switch (c.type) {
    case FieldType::Boolean:
        return v.toBool();
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        const std::int64_t n = v.toLong();
        // The bounds are 0..255 for Byte, the int16 range for Integer and the int32 range for
        // Long. For example, 300 set into a Byte field raises Overflow with a text that names the
        // field and the range 0 - 255.
        const std::int64_t lo = c.type == FieldType::Long ? std::numeric_limits<std::int32_t>::min()
                                : c.type == FieldType::Integer ? std::numeric_limits<std::int16_t>::min()
                                                               : 0;
        const std::int64_t hi = c.type == FieldType::Long ? std::numeric_limits<std::int32_t>::max()
                                : c.type == FieldType::Integer ? std::numeric_limits<std::int16_t>::max()
                                                               : 255;
        if (n < lo || n > hi)
            throw DaoError(err::Overflow, QStringLiteral("Ylivuoto: arvo %1 ei mahdu kenttään '%2' (%3 - %4).")
                                              .arg(n)
                                              .arg(c.name)
                                              .arg(lo)
                                              .arg(hi));
        return Variant(n);
    }
    case FieldType::Currency: {
        const Currency cur = v.toCurrency();
        // An amount that Currency cannot store raises Overflow before it reaches the buffer.
        if (!cur.storable()) raise(err::Overflow);
        return cur;
    }
    case FieldType::Single:
    case FieldType::Double:
        return v.toDouble();
    case FieldType::Date:
        return v.toDate();
    case FieldType::Text:
    case FieldType::Memo: {
        // A date set into a text field is stored in its short text form, not as an ISO text.
        QString s = v.kind() == Variant::Kind::Date ? v.toDate().toShortString() : v.toString();
        // Only Text fields have a length limit, and a size of 0 means no limit. A field of size 10
        // refuses an 11-character text with FieldTooSmall; Memo fields are never checked.
        if (c.type == FieldType::Text && c.size > 0 && s.size() > c.size) raise(err::FieldTooSmall, c.name);
        return s;
    }
    }
    // Reached only for a type value that the switch does not list; such a value is kept as it was
    // given.
    return v;
}

// The columns and values of the new row of the recordset's table slot:
// every column of the table's definition, once, named (a default of the
// definition reaches no row the program writes). A column the recordset
// has holds what its new row holds (of a column it shows twice, the one
// that was set); any other holds what a new row of the table does, Null or
// False for a Boolean.
std::pair<QStringList, Params> newRow(RecordsetImpl& r, int slot) {
    // Two passes: first the columns that were set, then the rest. named is keyed by lower-case
    // origin, so a table column the recordset shows twice is written once, and the copy that was
    // set wins. The table's columns are looked up by the same lower-case keys.
    const TableColumns& cols = r.conn->tableColumns(r.slotTables[size_t(slot)]);
    QStringList names;
    Params values;
    QSet<QString> named;
    for (const bool set : {true, false}) {
        for (size_t i = 0; i < r.columns.size(); ++i) {
            const ColumnInfo& c = r.columns[i];
            const QString key = c.origin.toLower();
            if (c.tableSlot != slot || r.touched[i] != set || named.contains(key)) continue;
            // A column shown by the recordset that the second pass finds absent from the table's
            // definition is skipped, so that the engine can fill it itself.
            if (!set && !cols.contains(key)) continue;  // not stored: the engine's to give
            named.insert(key);
            names << jet::quoteIdent(c.origin);
            values.push_back(r.buffer.values[i]);
        }
    }
    // Table columns the recordset does not show are added in their declared order, each with its
    // defaultValue. For a table (id, a, b) with a set and b unset, the names come out as a, b, id.
    std::vector<const TableColumn*> rest;
    for (auto it = cols.constBegin(); it != cols.constEnd(); ++it)
        if (!named.contains(it.key())) rest.push_back(&*it);
    std::sort(rest.begin(), rest.end(), [](const TableColumn* a, const TableColumn* b) { return a->position < b->position; });
    for (const TableColumn* c : rest) {
        names << jet::quoteIdent(c->name);
        values.push_back(c->defaultValue);
    }
    return {names, values};
}

}  // namespace

RecordsetImpl::RecordsetImpl(std::shared_ptr<DatabaseImpl> d, QString src, RecordsetType t, int opts, Params p)
    : db(std::move(d)), source(std::move(src)), type(t), options(opts), params(std::move(p)) {}

// close releases the statement back to the connection and takes the recordset off its cursors.
RecordsetImpl::~RecordsetImpl() { close(); }

// A recordset becomes invalid when it is closed itself, and also when its database is closed under
// it.
void RecordsetImpl::checkOpen() const {
    if (!isOpen || db->closed) raise(err::ObjectInvalid);
}

void RecordsetImpl::open() {
    // The rows are read anew: nothing of the old ones is left to take back.
    forgetChanges();
    // The recordset keeps its own reference to the connection, which finishStatement and close use
    // to release the statement.
    conn = db->conn;
    Connection& c = db->connection();
    QString jetSql = source.trimmed();
    // A bare name becomes SELECT * FROM that name. A Table-type recordset needs a real table, so a
    // view raises InvalidOperation; a Table-type recordset over SQL text is refused below.
    if (isBareName(jetSql)) {
        const QString name = bareName(jetSql);
        const char kind = objectKind(c.db(), name);
        if (!kind) raise(err::InputTableNotFound, name);
        if (type == RecordsetType::Table && kind != 't') raise(err::InvalidOperation);
        jetSql = QStringLiteral("SELECT * FROM [") + name + u']';
    } else if (type == RecordsetType::Table) {
        raise(err::InvalidOperation);
    }
    const jet::Translation tr = c.translation(jetSql);
    // Only a SELECT can be opened as a recordset; any other kind of statement raises
    // InvalidOperation.
    if (tr.kind != jet::StatementKind::Select) raise(err::InvalidOperation);

    // All four conditions are needed: a Table or Dynaset type, no dbReadOnly option, a row source
    // in the translation, and a connection that is not read-only.
    updatable = (type == RecordsetType::Table || type == RecordsetType::Dynaset) && !(options & dbReadOnly) &&
                tr.rowSource && !c.readOnly();
    sql = tr.sql;
    keyColumns = 0;
    slotTables.clear();
    // Each table in the FROM list adds "alias.rowid AS __keyN" at the start of the select list.
    // The first keyColumns result columns are therefore rowids, in the order of tr.tables; for
    // tables t1 and t2 they are __key0 and __key1.
    if (updatable && tr.selectListPos >= 0) {
        QString keys;
        for (size_t i = 0; i < tr.tables.size(); ++i) {
            keys += jet::quoteIdent(tr.tables[i].alias) + QStringLiteral(".rowid AS ") +
                    jet::quoteIdent(QStringLiteral("__key%1").arg(i)) + QStringLiteral(", ");
        }
        QString keyed = tr.sql;
        keyed.insert(tr.selectListPos, keys);
        // A Table-type recordset lists rows in rowid order unless its SQL already orders them. The
        // check is a plain search for " ORDER BY ".
        if (type == RecordsetType::Table && !keyed.contains(QLatin1String(" ORDER BY ")))
            keyed += QStringLiteral(" ORDER BY ") + jet::quoteIdent(tr.tables[0].alias) + QStringLiteral(".rowid");
        // sql, keyColumns and slotTables change only when the keyed statement can be prepared. If
        // it cannot, the unkeyed sql is used, with no key columns.
        try {
            stmt = c.acquire(keyed);
            sql = keyed;
            keyColumns = int(tr.tables.size());
            for (const auto& ref : tr.tables) slotTables.push_back(ref.table);
        } catch (const DaoError&) {
            // A saved query in the FROM list has no row keys: read only.
            updatable = false;
        }
    }
    if (!stmt) stmt = c.acquire(sql);
    try {
        bindAll(stmt, params);
    } catch (...) {
        // The statement goes back to the connection, and the failure goes on.
        c.release(stmt);
        stmt = nullptr;
        throw;
    }

    // The column metadata is read from the statement acquired above, so this must follow the
    // acquire and come before the first fetch.
    readColumns(c);

    isOpen = true;
    rows.clear();
    passed = 0;
    exhausted = false;
    pos = 0;
    editMode = Recordset::EditMode::None;
    lastModified = -1;
    // The recordset is registered with the connection here; finishStatement takes it off again
    // once the statement is released.
    c.registerCursor(this);
    // The first row is read at once, as the engine does; a table-type
    // recordset knows all its rows.
    fetchTo(type == RecordsetType::Table ? -1 : 0);
}

// The statement's columns: names, origin tables and declared types, and of
// the updatable ones their counter keys and defaults.
void RecordsetImpl::readColumns(Connection& c) {
    // The leading keyColumns result columns are skipped, so columns[i] is result column i +
    // keyColumns. fetchTo and rowHolding rely on that offset.
    columns.clear();
    byName.clear();
    bySpelling.clear();
    const int n = sqlite3_column_count(stmt);
    for (int i = keyColumns; i < n; ++i) {
        ColumnInfo ci;
        ci.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char* tbl = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        if (tbl) ci.table = QString::fromUtf8(tbl);
        // A computed column has no origin, so its result name stands in for one.
        ci.origin = origin ? QString::fromUtf8(origin) : ci.name;
        const char* decl = sqlite3_column_decltype(stmt, i);
        if (decl) {
            const jet::ColumnType ct = jet::parseDeclaredType(QString::fromUtf8(decl));
            // A column is typed only when its declared type parses. An untyped column is read by
            // the kind of value stored, in readStored's second switch.
            if (ct.known) {
                ci.type = ct.type;
                ci.size = ct.size;
                ci.typed = true;
            }
        }
        // A column's slot is the position of its table in slotTables, compared case-blind.
        // Computed columns, and columns of tables without a key, stay non-updatable.
        if (updatable && !ci.table.isEmpty()) {
            for (int s = 0; s < int(slotTables.size()); ++s) {
                if (slotTables[size_t(s)].compare(ci.table, Qt::CaseInsensitive) == 0) {
                    ci.tableSlot = s;
                    break;
                }
            }
            ci.updatable = ci.tableSlot >= 0;
        }
        const int index = int(columns.size());
        columns.push_back(ci);
        const QString lower = ci.name.toLower();
        // The first column of a name wins. A later column with the same name is reachable only by
        // its qualified name, added below.
        if (!byName.contains(lower)) {
            byName.insert(lower, index);
            // Callers mostly spell a name as the statement does: found
            // without making its lower-case copy first.
            bySpelling.insert(ci.name, index);
        }
        if (!ci.table.isEmpty() && origin) {
            // For example, a column id of table Accounts is also found as accounts.id.
            const QString qualified = (ci.table + u'.' + QString::fromUtf8(origin)).toLower();
            if (!byName.contains(qualified)) byName.insert(qualified, index);
        }
    }
    // Counter keys and defaults of the updatable columns.
    if (updatable) {
        for (ColumnInfo& ci : columns) {
            if (!ci.updatable) continue;
            const TableColumns& cols = c.tableColumns(ci.table);
            auto it = cols.constFind(ci.origin.toLower());
            if (it != cols.constEnd()) {
                ci.counter = it->counter;
                ci.defaultValue = it->defaultValue;
            }
        }
    }
}

namespace {

// "yyyy-MM-dd HH:mm:ss"
constexpr int kIsoDateTimeLength = 19;

// The years of the dates a book holds.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

}  // namespace

// Describes a stored value for a message. Integers appear as digits and floats with 17 significant
// digits, which is enough to show the exact double. Infinities appear as words, a text is quoted
// and cut to 40 characters plus "...", and a blob appears as its byte count. NULL gives an empty
// text.
QString storedText(sqlite3_stmt* s, int col) {
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(s, col));
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(s, col);
        if (std::isinf(d)) return d > 0 ? QStringLiteral("+ääretön") : QStringLiteral("-ääretön");
        return QString::number(d, 'g', 17);
    }
    case SQLITE_TEXT: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
        QString t = QString::fromUtf8(p, sqlite3_column_bytes(s, col));
        constexpr int kShown = 40;
        if (t.size() > kShown) t = t.left(kShown) + QStringLiteral("...");
        return QStringLiteral("teksti \"") + t + u'"';
    }
    case SQLITE_BLOB:
        return QStringLiteral("binääritietoa %1 tavua").arg(sqlite3_column_bytes(s, col));
    }
    return QString();
}

namespace {

QString quotedName(const QString& name) {
    // Embedded double quotes are doubled, so a"b becomes "a""b".
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// How a row of the table is named in a message: its key column and key
// ("viID = 17"), found by the value it holds in the column; empty when it
// cannot be found.
QString rowHolding(sqlite3_stmt* s, int col, const ColumnInfo& info) {
    // Two queries: the first finds the table's primary key column (only the column with pk = 1,
    // the first of a composite key) and falls back to rowid when there is none. The second reads
    // that key from the first row whose column IS the value; IS also matches NULL.
    sqlite3* db = sqlite3_db_handle(s);
    QString keyColumn;
    {
        sqlite3_stmt* q = nullptr;
        const QByteArray sql = (QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE pk = 1")).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &q, nullptr) == SQLITE_OK) {
            const QByteArray t = info.table.toUtf8();
            sqlite3_bind_text(q, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(q) == SQLITE_ROW)
                keyColumn = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        }
        sqlite3_finalize(q);
    }
    const bool ownKey = !keyColumn.isEmpty();
    // rowid is left unquoted, while a real key column is quoted with quotedName.
    if (!ownKey) keyColumn = QStringLiteral("rowid");
    QString named;
    sqlite3_stmt* q = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS ?1 LIMIT 1")
                                .arg(ownKey ? quotedName(keyColumn) : keyColumn, quotedName(info.table),
                                     quotedName(info.origin)))
                               .toUtf8();
    // If any step fails, named stays empty, and the caller shows a placeholder in place of the
    // row.
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &q, nullptr) == SQLITE_OK &&
        sqlite3_bind_value(q, 1, sqlite3_column_value(s, col)) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW) {
        named = keyColumn + QStringLiteral(" = ") +
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    }
    sqlite3_finalize(q);
    return named;
}

// Always throws ValueNotWritten. A computed column is named by its result name only; a table
// column's message names the table, the row found by rowHolding, the column and the value.
[[noreturn]] void raiseStoredValue(sqlite3_stmt* s, int col, const ColumnInfo& info) {
    const QString value = storedText(s, col);
    if (info.table.isEmpty())
        throw DaoError(err::ValueNotWritten,
                       QStringLiteral("Kyselyn sarakkeessa %1 on arvo, jota ohjelma ei kirjoita: %2.").arg(info.name, value));
    const QString row = rowHolding(s, col, info);
    throw DaoError(err::ValueNotWritten,
                   QStringLiteral("Kirjanpidon taulun %1 rivillä %2 on sarakkeessa %3 arvo, jota ohjelma ei "
                                  "kirjoita: %4.")
                       .arg(info.table, row.isEmpty() ? QStringLiteral("(tuntematon)") : row,
                            info.origin.isEmpty() ? info.name : info.origin, value));
}

// Each reads a stored value as its field's type holds it; nothing for a
// value the program never writes in such a field.

std::optional<Variant> wholeFrom(sqlite3_stmt* s, int col, int st, FieldType type) {
    // The bounds match those coerce enforces on writes. Integers pass only within them. Floats
    // pass only when whole and within them: 3.0 becomes 3, while 3.5 and 1e10 are refused. A NaN
    // fails both comparisons and is refused too. Text and blobs never pass.
    std::int64_t lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    if (type == FieldType::Byte) lo = 0, hi = 255;
    if (type == FieldType::Integer) lo = std::numeric_limits<std::int16_t>::min(), hi = std::numeric_limits<std::int16_t>::max();
    if (st == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_column_int64(s, col);
        if (v < lo || v > hi) return std::nullopt;
        return Variant(v);
    }
    if (st == SQLITE_FLOAT) {
        const double d = sqlite3_column_double(s, col);
        if (!(d >= double(lo) && d <= double(hi)) || d != std::trunc(d)) return std::nullopt;
        return Variant(std::int64_t(d));
    }
    return std::nullopt;
}

// A stored integer counts whole units, so it is refused when multiplying it by kScale would pass
// kStorableRawMax.
std::optional<Variant> currencyFrom(sqlite3_stmt* s, int col, int st) {
    if (st == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_column_int64(s, col);
        if (v > Currency::kStorableRawMax / Currency::kScale || v < -Currency::kStorableRawMax / Currency::kScale)
            return std::nullopt;
        return Variant(Currency::fromUnits(v));
    }
    if (st == SQLITE_FLOAT) {
        const double d = sqlite3_column_double(s, col);
        if (!std::isfinite(d)) return std::nullopt;
        // The float is clamped to ±1e14 before scaling, so llround gets a bounded value; storable
        // then decides whether the rounded amount is kept.
        const Currency c = Currency::fromRaw(std::llround(std::clamp(d, -1e14, 1e14) * Currency::kScale));
        if (!c.storable()) return std::nullopt;
        return Variant(c);
    }
    return std::nullopt;
}

std::optional<Variant> doubleFrom(sqlite3_stmt* s, int col, int st) {
    // Integers widen to double. Infinities and NaN are refused, as are texts and blobs.
    if (st == SQLITE_INTEGER) return Variant(double(sqlite3_column_int64(s, col)));
    if (st != SQLITE_FLOAT) return std::nullopt;
    const double d = sqlite3_column_double(s, col);
    if (!std::isfinite(d)) return std::nullopt;
    return Variant(d);
}

std::optional<Variant> dateFrom(sqlite3_stmt* s, int col, int st) {
    if (st == SQLITE_INTEGER || st == SQLITE_FLOAT) {
        // Numbers are read as serial dates, and a number that is not a date in fromSerialIfDate's
        // terms is refused.
        if (const std::optional<Date> d = Date::fromSerialIfDate(sqlite3_column_double(s, col))) return Variant(*d);
        return std::nullopt;
    }
    if (st != SQLITE_TEXT) return std::nullopt;
    // A stored date is a short ASCII text: read in place, without a copy on
    // the heap first.
    const auto* p = sqlite3_column_text(s, col);
    const int bytes = sqlite3_column_bytes(s, col);
    // The length is checked first, so the copy below cannot overrun the 19-element buffer.
    if (bytes > kIsoDateTimeLength) return std::nullopt;
    char16_t chars[kIsoDateTimeLength];
    int i = 0;
    // Each byte is copied as one UTF-16 unit. The loop stops at the first non-ASCII byte, and the
    // check that follows then refuses the value.
    for (; i < bytes && p[i] < 0x80; ++i) chars[i] = char16_t(p[i]);
    if (i != bytes) return std::nullopt;
    const std::optional<Date> d = Date::fromIso(QStringView(chars, bytes));
    // Only years 100 to 9999 are accepted, even when the ISO text itself parses.
    if (!d || d->date().year() < kFirstYear || d->date().year() > kLastYear) return std::nullopt;
    return Variant(*d);
}

}  // namespace

// Throws ValueNotWritten for a value readStored refuses; fetchTo reads every value of a row
// through here.
Variant RecordsetImpl::readColumn(sqlite3_stmt* s, int col, const ColumnInfo& info) {
    bool fault = false;
    Variant v = readStored(s, col, info, fault);
    if (fault) raiseStoredValue(s, col, info);
    return v;
}

// The same check without throwing: returns nullopt for an acceptable value, or storedText's
// description of a refused one.
std::optional<QString> RecordsetImpl::storedFault(sqlite3_stmt* s, int col, const ColumnInfo& info) {
    bool fault = false;
    readStored(s, col, info, fault);
    if (!fault) return std::nullopt;
    return storedText(s, col);
}

// A key, a number, an amount or a date that the program never writes - out
// of its field's range, not finite, of another kind - sets fault: it is
// never read as some other value in its place.
Variant RecordsetImpl::readStored(sqlite3_stmt* s, int col, const ColumnInfo& info, bool& fault) {
    // NULL reads as Null for every type and never faults.
    const int st = sqlite3_column_type(s, col);
    if (st == SQLITE_NULL) return Variant();
    auto text = [&]() {
        // The book stores texts as UTF-8: decoded once, here, rather than
        // by the engine into a copy of its own first.
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
        const int bytes = sqlite3_column_bytes(s, col);
        return QString::fromUtf8(p, bytes);
    };
    auto checked = [&](std::optional<Variant> v) {
        fault = !v;
        return v ? std::move(*v) : Variant();
    };
    if (info.typed) {
        switch (info.type) {
        case FieldType::Boolean:
            // A Boolean never faults. Any nonzero value reads as True, and SQLite converts a
            // stored text to a number first.
            return sqlite3_column_double(s, col) != 0.0;
        case FieldType::Byte:
        case FieldType::Integer:
        case FieldType::Long:
            return checked(wholeFrom(s, col, st, info.type));
        case FieldType::Currency:
            return checked(currencyFrom(s, col, st));
        case FieldType::Single:
        case FieldType::Double:
            return checked(doubleFrom(s, col, st));
        case FieldType::Date:
            return checked(dateFrom(s, col, st));
        case FieldType::Text:
        case FieldType::Memo:
            // A Text field holding an integer reads it as digits. Any other kind, such as a float
            // or a blob, comes through SQLite's own text conversion.
            if (st == SQLITE_TEXT) return text();
            if (st == SQLITE_INTEGER) return QString::number(sqlite3_column_int64(s, col));
            return text();
        }
    }
    // This switch serves untyped columns, and also any typed column whose type the switch above
    // does not list.
    switch (st) {
    case SQLITE_INTEGER:
        return Variant(std::int64_t(sqlite3_column_int64(s, col)));
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, col);
    default: {
        // An expression over a date column (MAX of dates) gives a date.
        const QString t = text();
        // A text of 10 to 19 characters with '-' at index 4, the shape of a yyyy-MM-dd value, is
        // tried as an ISO date. It is kept as text when it does not parse.
        if (t.size() >= 10 && t.size() <= 19 && t[4] == u'-')
            if (auto d = Date::fromIso(t)) return *d;
        return t;
    }
    }
}

// n is an absolute row index. Rows are stepped until row n has been read or the statement ends; n
// < 0 reads every row. Returns whether row n exists (always true for n < 0).
bool RecordsetImpl::fetchTo(qsizetype n) {
    while ((n < 0 || rowsRead() <= n) && !exhausted) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            RowData r;
            // Value vectors from rows that releasePassed dropped are reused here, so their storage
            // is not allocated again.
            if (!spareValues.empty()) {
                r.values = std::move(spareValues.back());
                spareValues.pop_back();
            }
            r.values.reserve(columns.size());
            for (size_t i = 0; i < columns.size(); ++i)
                r.values.push_back(readColumn(stmt, int(i) + keyColumns, columns[i]));
            // The keys come from the leading key columns that open put in front of the select
            // list.
            for (int k = 0; k < keyColumns; ++k) r.keys.push_back(sqlite3_column_int64(stmt, k));
            rows.push_back(std::move(r));
        } else if (rc == SQLITE_DONE) {
            // finishStatement sets exhausted, which ends the loop.
            finishStatement();
        } else {
            try {
                conn->fail(rc, sql);
            } catch (...) {
                // The statement is finished, and the engine's error goes on.
                finishStatement();
                throw;
            }
        }
    }
    return n < 0 || rowsRead() > n;
}

void RecordsetImpl::releasePassed() {
    // Only forward-only sets drop rows; every other set keeps each row read, so it can move back
    // to it.
    if (type != RecordsetType::ForwardOnly) return;
    const qsizetype n = std::min(pos, rowsRead()) - passed;
    // In batches, and never fewer than half of those held, so that a set
    // read whole first (see drain) is not moved along row by row.
    if (n <= 0 || (n < qsizetype(rows.size()) && (n < 64 || 2 * n < qsizetype(rows.size())))) return;
    // The rows' storage serves the rows read next.
    for (qsizetype i = 0; i < n && spareValues.size() < 64; ++i) {
        rows[size_t(i)].values.clear();
        spareValues.push_back(std::move(rows[size_t(i)].values));
    }
    rows.erase(rows.begin(), rows.begin() + n);
    passed += n;
}

// Reads the rest of the rows into memory, then releases the statement; the recordset goes on
// working from what it holds.
void RecordsetImpl::drain() {
    if (!exhausted && stmt) fetchTo(-1);
    finishStatement();
}

void RecordsetImpl::finishStatement() {
    // exhausted is set even when there is no statement, so fetchTo never steps a null one.
    exhausted = true;
    if (stmt && conn) {
        conn->release(stmt);
        conn->unregisterCursor(this);
    }
    stmt = nullptr;
}

void RecordsetImpl::close() {
    forgetChanges();
    if (!isOpen && !stmt) return;
    finishStatement();
    // The recordset is taken off the connection's cursors here too, because its statement may have
    // been finished earlier.
    if (conn) conn->unregisterCursor(this);
    isOpen = false;
    rows.clear();
    passed = 0;
    conn.reset();
}

std::optional<RecordsetImpl::Change> RecordsetImpl::before(Change::Kind kind) const {
    // A snapshot is kept only inside a transaction. Outside one, nullopt makes changed a no-op, so
    // nothing can be taken back.
    if (!conn || conn->txDepth == 0) return std::nullopt;
    Change c;
    c.kind = kind;
    c.depth = conn->txDepth;
    // Edits and deletions are tied to the current row, and an edit also copies the stored row so
    // that it can be put back. An added row's index is set by Update once the row is appended.
    if (kind == Change::Kind::Edited || kind == Change::Kind::Deleted) c.row = pos;
    if (kind == Change::Kind::Edited) c.stored = row(pos);
    c.editMode = editMode;
    c.buffer = buffer;
    c.touched = touched;
    c.posBeforeAdd = posBeforeAdd;
    c.pos = pos;
    c.lastModified = lastModified;
    return c;
}

void RecordsetImpl::changed(std::optional<Change> change) {
    if (!change) return;
    changes.push_back(std::move(*change));
    conn->noteRecordsetChange(this);
}

// A commit at depth 1 or less ends the outermost transaction, so every snapshot goes. A commit at
// a deeper level folds its snapshots into the level around it: committing depth 3 relabels them as
// depth 2.
void RecordsetImpl::keepChanges(int depth) {
    if (depth <= 1) return forgetChanges();
    for (Change& c : changes)
        if (c.depth >= depth) c.depth = depth - 1;
}

void RecordsetImpl::takeBackChanges(int depth) {
    // Snapshots are undone newest first, back to the given depth. Each one resets the recordset's
    // state to what it was before that change, so when the loop ends the state is as it was before
    // the oldest change taken back.
    while (!changes.empty() && changes.back().depth >= depth) {
        Change c = std::move(changes.back());
        changes.pop_back();
        // A row that has been released, or lies beyond those held, can no longer be touched; only
        // the recordset's state is restored for it.
        const bool held = c.row >= passed && c.row < rowsRead();
        switch (c.kind) {
        case Change::Kind::Began:
            break;
        case Change::Kind::Added:
            // The row the work appended, which nothing follows but rows
            // appended after it (taken back before it).
            if (c.row == rowsRead() - 1 && held) rows.pop_back();
            else if (held) row(c.row).deleted = true;
            break;
        case Change::Kind::Edited:
            if (held) row(c.row) = std::move(c.stored);
            break;
        case Change::Kind::Deleted:
            if (held) row(c.row).deleted = false;
            break;
        }
        editMode = c.editMode;
        buffer = std::move(c.buffer);
        touched = std::move(c.touched);
        posBeforeAdd = c.posBeforeAdd;
        pos = c.pos;
        lastModified = c.lastModified;
    }
    // The connection is told once this recordset holds no more snapshots.
    if (changes.empty() && conn) conn->forgetRecordsetChanges(this);
}

void RecordsetImpl::forgetChanges() {
    changes.clear();
    if (conn) conn->forgetRecordsetChanges(this);
}

// The exact spelling is tried first. Then the lower-case name, or a lower-case table.column; -1
// means no such column.
int RecordsetImpl::columnIndex(const QString& name) const {
    const auto spelled = bySpelling.constFind(name);
    if (spelled != bySpelling.constEnd()) return *spelled;
    return byName.value(name.toLower(), -1);
}

void RecordsetImpl::checkCurrent() const {
    checkOpen();
    // During AddNew the buffer is the current record, so no stored row is needed.
    if (editMode == Recordset::EditMode::Add) return;
    if (pos < 0 || pos >= rowsRead()) raise(err::NoCurrentRecord);
    if (row(pos).deleted) raise(err::RecordDeleted);
}

const RowData& RecordsetImpl::currentRow() const {
    // While an edit or add is pending, fields read the buffer, so a value that was set is seen
    // before Update.
    if (editMode != Recordset::EditMode::None) return buffer;
    checkCurrent();
    return row(pos);
}

// ---------------------------------------------------------------- Recordset

RecordsetImpl& Recordset::impl() const {
    if (!impl_) raise(err::ObjectInvalid);
    impl_->checkOpen();
    return *impl_;
}

RecordsetType Recordset::type() const { return impl().type; }
bool Recordset::updatable() const { return impl().updatable; }
// Unlike the other members, this one never throws on a closed recordset; it just answers false.
bool Recordset::isOpen() const { return impl_ && impl_->isOpen && !impl_->db->closed; }

bool Recordset::isEOF() const {
    RecordsetImpl& r = impl();
    // Before the first row, the set is at EOF only when it is known to be empty: nothing read, and
    // the statement finished.
    if (r.pos < 0) return r.rowsRead() == 0 && r.exhausted;
    // Only rows up to pos are read, enough to tell whether pos is past the end. On an empty set
    // pos 0 reads nothing, and 0 >= 0 gives EOF.
    r.fetchTo(r.pos);
    return r.pos >= r.rowsRead();
}

bool Recordset::isBOF() const {
    RecordsetImpl& r = impl();
    if (r.pos < 0) return true;
    // Reads only the first row. Every held row being deleted also counts as BOF, but only while no
    // row has been released.
    r.fetchTo(0);
    // An empty set is at both ends.
    return r.rowsRead() == 0 ||
           (r.passed == 0 && std::all_of(r.rows.begin(), r.rows.end(), [](const RowData& x) { return x.deleted; }));
}

long Recordset::RecordCount() const {
    RecordsetImpl& r = impl();
    // Only rows already read are counted, so a non-table set gives its full count only after
    // MoveLast or a drain.
    long n = long(r.passed);  // a released row was never deleted
    for (const RowData& x : r.rows)
        if (!x.deleted) ++n;
    return n;
}

void Recordset::MoveFirst() {
    RecordsetImpl& r = impl();
    // A forward-only set can move first only while it is still at row 0 or before it.
    if (r.type == RecordsetType::ForwardOnly && r.pos > 0) raise(err::InvalidOperation);
    // Any pending edit or add is dropped without being written; the same holds for every move
    // below.
    r.editMode = EditMode::None;
    for (qsizetype i = 0; r.fetchTo(i); ++i) {
        if (!r.row(i).deleted) {
            r.pos = i;
            return;
        }
    }
    raise(err::NoCurrentRecord);
}

void Recordset::MoveLast() {
    RecordsetImpl& r = impl();
    r.editMode = EditMode::None;
    r.fetchTo(-1);
    // The scan stops at passed, because released rows are no longer held. No remaining row means
    // NoCurrentRecord.
    for (qsizetype i = r.rowsRead() - 1; i >= r.passed; --i) {
        if (!r.row(i).deleted) {
            r.pos = i;
            return;
        }
    }
    raise(err::NoCurrentRecord);
}

void Recordset::MoveNext() {
    RecordsetImpl& r = impl();
    if (isEOF()) raise(err::NoCurrentRecord);
    r.editMode = EditMode::None;
    qsizetype i = r.pos + 1;
    while (r.fetchTo(i) && r.row(i).deleted) ++i;
    // When no row follows, pos becomes rowsRead(), which is the EOF position. Passed rows are then
    // released.
    r.pos = r.fetchTo(i) ? i : r.rowsRead();
    r.releasePassed();
}

void Recordset::MovePrevious() {
    RecordsetImpl& r = impl();
    if (r.type == RecordsetType::ForwardOnly) raise(err::InvalidOperation);
    if (r.pos < 0) raise(err::NoCurrentRecord);
    r.editMode = EditMode::None;
    // From EOF the move goes to the last row read; from row 0 it ends at -1.
    qsizetype i = std::min(r.pos, r.rowsRead()) - 1;
    while (i >= 0 && r.row(i).deleted) --i;
    r.pos = i;  // -1: before the first row
}

long Recordset::AbsolutePosition() const {
    RecordsetImpl& r = impl();
    // Returns the zero-based count of undeleted rows before pos, or -1 without a current row.
    // Released rows each count, since a row is released only after being passed.
    if (r.pos < 0 || r.pos >= r.rowsRead() || r.row(r.pos).deleted) return -1;
    long n = long(r.passed);
    for (qsizetype i = r.passed; i < r.pos; ++i)
        if (!r.row(i).deleted) ++n;
    return n;
}

void Recordset::setAbsolutePosition(long target) {
    RecordsetImpl& r = impl();
    if (target < 0) raise(err::InvalidArgument);
    if (target < r.passed) raise(err::InvalidOperation);  // a released row lies behind
    long n = long(r.passed);
    // Walks the undeleted rows from passed. For rows [a, deleted, b, c], target 2 lands on c at
    // index 3. A target beyond the last row raises InvalidArgument.
    for (qsizetype i = r.passed; r.fetchTo(i); ++i) {
        if (r.row(i).deleted) continue;
        if (n == target) {
            // A forward-only set cannot land behind its current row.
            if (r.type == RecordsetType::ForwardOnly && i < r.pos) raise(err::InvalidOperation);
            r.pos = i;
            r.editMode = EditMode::None;
            return;
        }
        ++n;
    }
    raise(err::InvalidArgument);
}

int Recordset::fieldCount() const { return int(impl().columns.size()); }

Field Recordset::field(int index) const {
    RecordsetImpl& r = impl();
    if (index < 0 || index >= int(r.columns.size())) raise(err::ItemNotFound, QString::number(index));
    // Field holds a pointer to this recordset together with the column index; it reads columns and
    // the current row through them on each call.
    return Field(&r, index);
}

Field Recordset::field(const QString& name) const {
    RecordsetImpl& r = impl();
    const int i = r.columnIndex(name);
    if (i < 0) raise(err::ItemNotFound, name);
    return Field(&r, i);
}

bool Recordset::hasField(const QString& name) const { return impl().columnIndex(name) >= 0; }

QStringList Recordset::fieldNames() const {
    QStringList names;
    for (const ColumnInfo& c : impl().columns) names << c.name;
    return names;
}

void Recordset::AddNew() {
    RecordsetImpl& r = impl();
    if (!r.updatable) raise(err::ReadOnly);
    // The snapshot is taken before anything changes, so rolling back undoes the whole add.
    std::optional<RecordsetImpl::Change> undo = r.before(RecordsetImpl::Change::Kind::Began);
    // Made whole before it takes the place of what the recordset holds: a
    // key that cannot be reserved leaves the recordset as it was.
    RowData buffer;
    buffer.values.resize(r.columns.size());
    buffer.keys.assign(size_t(r.keyColumns), 0);
    std::vector<bool> touched(r.columns.size(), false);
    for (size_t i = 0; i < r.columns.size(); ++i) {
        ColumnInfo& c = r.columns[i];
        // A counter column is marked as touched, so the reserved key is written even when the
        // caller sets nothing. Every other column starts from its default and stays unmarked.
        if (c.counter) {
            // The new key is known now, before the row is stored.
            buffer.values[i] = Variant(r.conn->reserveCounter(c.table));
            touched[i] = true;
        } else {
            buffer.values[i] = c.defaultValue;
        }
    }
    // The position to return to is saved only when no edit or add is already pending; a second
    // AddNew keeps the first one's position.
    if (r.editMode == EditMode::None) r.posBeforeAdd = r.pos;
    r.buffer = std::move(buffer);
    r.touched = std::move(touched);
    r.editMode = EditMode::Add;
    r.changed(std::move(undo));
}

void Recordset::Edit() {
    RecordsetImpl& r = impl();
    if (!r.updatable) raise(err::ReadOnly);
    std::optional<RecordsetImpl::Change> undo = r.before(RecordsetImpl::Change::Kind::Began);
    // The edit mode is cleared first, so a pending add cannot let checkCurrent pass without a
    // stored row.
    r.editMode = EditMode::None;
    r.checkCurrent();
    r.buffer = r.row(r.pos);
    r.touched.assign(r.columns.size(), false);
    r.editMode = EditMode::InProgress;
    r.changed(std::move(undo));
}

void Recordset::CancelUpdate() {
    RecordsetImpl& r = impl();
    if (r.editMode == EditMode::None) raise(err::UpdateWithoutEdit);
    // Cancelling an add returns to the row that was current before AddNew. No snapshot is recorded
    // for a cancel.
    if (r.editMode == EditMode::Add) r.pos = r.posBeforeAdd;
    r.editMode = EditMode::None;
}

Recordset::EditMode Recordset::editMode() const { return impl().editMode; }

void Recordset::Update() {
    RecordsetImpl& r = impl();
    if (r.editMode == EditMode::None) raise(err::UpdateWithoutEdit);
    Connection& c = *r.conn;
    // Reading statements of this connection finish first, so that the write
    // is committed at once (no open read keeps it pending).
    c.drainCursors();
    std::optional<RecordsetImpl::Change> undo = r.before(
        r.editMode == EditMode::InProgress ? RecordsetImpl::Change::Kind::Edited : RecordsetImpl::Change::Kind::Added);
    // There is one slot per table that has a key column, in FROM order.
    const int slots = r.keyColumns;
    // A write that is in the book though the disk failed as it was
    // committed is the recordset's as any stored one; its error is told
    // once the recordset holds it.
    std::optional<DaoError> storedDespite;
    // A StoredDespiteDiskError counts as a write: the statement's change count stands in for the
    // result, and the error is rethrown only at the end of Update, once the recordset holds the
    // change.
    auto write = [&](const QString& sql, const Params& values, jet::StatementKind kind) -> long {
        try {
            return c.exec(sql, values, kind);
        } catch (const DaoError& e) {
            if (e.number() != err::StoredDespiteDiskError) throw;
            storedDespite = e;
            return c.lastChanges;
        }
    };
    if (r.editMode == EditMode::InProgress) {
        // Each table gets its own UPDATE of its touched columns, located by its rowid, which is
        // bound last. A table with nothing touched is skipped.
        for (int slot = 0; slot < slots; ++slot) {
            QStringList sets;
            Params values;
            for (size_t i = 0; i < r.columns.size(); ++i) {
                if (!r.touched[i] || r.columns[i].tableSlot != slot) continue;
                sets << jet::quoteIdent(r.columns[i].origin) + QStringLiteral(" = ?");
                values.push_back(r.buffer.values[i]);
            }
            if (sets.isEmpty()) continue;
            values.push_back(Variant(r.buffer.keys[size_t(slot)]));
            const QString sql = QStringLiteral("UPDATE ") + jet::quoteIdent(r.slotTables[size_t(slot)]) +
                                QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                                QStringLiteral(" WHERE rowid = ?");
            if (write(sql, values, jet::StatementKind::Update) == 0) {
                // The row is gone from its table (another program deleted
                // it): the recordset passes over it from now on, as over a
                // row it deleted itself. The edit stays pending.
                std::optional<RecordsetImpl::Change> gone = r.before(RecordsetImpl::Change::Kind::Deleted);
                r.row(r.pos).deleted = true;
                r.changed(std::move(gone));
                raise(err::RecordDeleted);
            }
        }
        // Only when every table's write succeeds does the stored row become the buffer.
        r.row(r.pos) = r.buffer;
        r.lastModified = r.pos;
    } else {
        bool any = false;
        for (int slot = 0; slot < slots; ++slot) {
            // A table none of whose fields were set gets no row, unless it is
            // the only table of the recordset.
            bool touchedSlot = false;
            for (size_t i = 0; i < r.columns.size(); ++i)
                if (r.columns[i].tableSlot == slot && r.touched[i] && !r.columns[i].counter) touchedSlot = true;
            // A table whose only set column is a counter counts as untouched. In a recordset of
            // several tables it gets no row.
            if (!touchedSlot && slots > 1) continue;
            const auto [names, values] = newRow(r, slot);
            const QString table = jet::quoteIdent(r.slotTables[size_t(slot)]);
            // With no column names at all, the table's own defaults make the row.
            const QString sql = names.isEmpty()
                                    ? QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES")
                                    : QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                                          names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                          QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                          u')';
            write(sql, values, jet::StatementKind::Insert);
            // Each table's new rowid is kept as that slot's key, which a later Edit or Delete of
            // the appended row needs.
            r.buffer.keys[size_t(slot)] = sqlite3_last_insert_rowid(c.db());
            any = true;
        }
        if (!any) raise(err::UpdateWithoutEdit);
        // The new row is appended after every row read, whatever the set's order, and the position
        // returns to the row that was current before AddNew.
        r.rows.push_back(r.buffer);
        r.lastModified = r.rowsRead() - 1;
        r.pos = r.posBeforeAdd;
        // The added row's index is known only now, so the snapshot records it here.
        if (undo) undo->row = r.lastModified;
    }
    r.editMode = EditMode::None;
    r.changed(std::move(undo));
    // Thrown only after the recordset holds the stored change, so a caller that catches this error
    // still finds the row.
    if (storedDespite) throw *storedDespite;
}

void Recordset::Delete() {
    RecordsetImpl& r = impl();
    if (!r.updatable) raise(err::ReadOnly);
    std::optional<RecordsetImpl::Change> undo = r.before(RecordsetImpl::Change::Kind::Deleted);
    // The edit mode is cleared before the check, so that a pending add cannot pass for a current
    // row.
    r.editMode = EditMode::None;
    r.checkCurrent();
    Connection& c = *r.conn;
    // Reading statements of the connection are finished first, as in Update, before the write.
    c.drainCursors();
    RowData& row = r.row(r.pos);
    try {
        // Only the first table's row is deleted, by its rowid. The row stays in rows, flagged, so
        // that moves pass over it.
        c.exec(QStringLiteral("DELETE FROM ") + jet::quoteIdent(r.slotTables[0]) + QStringLiteral(" WHERE rowid = ?"),
               {Variant(row.keys[0])}, jet::StatementKind::Delete);
    } catch (const DaoError& e) {
        // Deleted, though the disk failed as the deletion was committed.
        if (e.number() == err::StoredDespiteDiskError) row.deleted = true;
        throw;
    }
    row.deleted = true;
    r.changed(std::move(undo));
}

void Recordset::Requery() {
    RecordsetImpl& r = impl();
    // open reads every row anew and drops any snapshots kept for a transaction.
    r.finishStatement();
    r.open();
}

void Recordset::Close() {
    // A recordset that has no implementation is simply left as it is.
    if (impl_) impl_->close();
}

Bookmark Recordset::bookmark() const {
    RecordsetImpl& r = impl();
    r.checkCurrent();
    // A bookmark is the row's index among the rows read; it means nothing after Requery, which
    // reads the rows anew.
    return r.pos;
}

void Recordset::setBookmark(Bookmark b) {
    RecordsetImpl& r = impl();
    if (r.type == RecordsetType::ForwardOnly) raise(err::InvalidOperation);
    // A deleted row is accepted as a bookmark; reading a field there then raises RecordDeleted
    // through checkCurrent.
    if (b < 0 || b >= r.rowsRead()) raise(err::InvalidArgument);
    r.editMode = EditMode::None;
    r.pos = b;
}

Bookmark Recordset::LastModified() const {
    RecordsetImpl& r = impl();
    // Holds the index of the last row this recordset updated or added; before any such row it
    // raises NoCurrentRecord.
    if (r.lastModified < 0) raise(err::NoCurrentRecord);
    return r.lastModified;
}

// ---------------------------------------------------------------- Field

QString Field::name() const { return rs_->columns[size_t(index_)].name; }
FieldType Field::type() const { return rs_->columns[size_t(index_)].type; }
int Field::size() const { return rs_->columns[size_t(index_)].size; }
QString Field::sourceTable() const { return rs_->columns[size_t(index_)].table; }

Variant Field::value() const { return valueRef(); }

// The reference points into rows or the buffer. A later fetch or move can reallocate or replace
// those, so the reference is valid only until then.
const Variant& Field::valueRef() const {
    rs_->checkOpen();
    return rs_->currentRow().values[size_t(index_)];
}

void Field::setValue(const Variant& v) {
    rs_->checkOpen();
    if (rs_->editMode == Recordset::EditMode::None) raise(err::UpdateWithoutEdit);
    const ColumnInfo& c = rs_->columns[size_t(index_)];
    // Counter columns and columns with no table slot are refused. coerce may raise Overflow or
    // FieldTooSmall, and then the buffer is left unchanged.
    if (!c.updatable || c.counter) raise(err::FieldNotUpdatable, c.name);
    rs_->buffer.values[size_t(index_)] = coerce(v, c);
    // Marking the column touched makes Update write it; an untouched column is left out of the
    // UPDATE.
    rs_->touched[size_t(index_)] = true;
}

}  // namespace dao
