#include "core/bookdomain.h"

#include "core/nz.h"
#include "core/schema.h"
#include "platform/dao/rowpass.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <limits>

namespace core {

namespace {

// The tables of the program's books: the nine base tables a template
// brings (data/schema/base.sql), then the upgrade's (schema.cpp).
QStringList programTables() {
    QStringList names = {"to", "toE", "vi", "viE", "tl", "ma", "mr", "tula", "tase"};
    for (const TableSpec& t : upgradeTables()) names << t.name;
    return names;
}

// Values whose domain is more than their field's type: a condition, in
// the SQL of the book's engine, true for a row whose column holds a value
// outside it, and why the value is outside.
struct Beside {
    const char* table;
    const char* column;
    const char* outside;
    const char* why;
};

const Beside kBeside[] = {
    // An entry is always an entry of an account.
    {"vi", "vitlID", "vitlID IS NULL", "viennillä ei ole tiliä"},
    {"viE", "viEtlID", "viEtlID IS NULL", "viennillä ei ole tiliä"},
    // An entry is on the debit or the credit side: "D" or "K" as the
    // program writes them, "d" or "k" as an older book may hold them. The
    // letters are compared byte by byte, not by the column's case-blind
    // collation, so that no other letter passes for one of them. An entry
    // without an amount may have no side (the ledger print's work entries).
    {"vi", "viTyyppi",
     "NOT (typeof(viTyyppi) = 'text' AND hex(viTyyppi) IN ('44', '4B', '64', '6B') OR "
     "viTyyppi IS NULL AND viArvo IS NULL)",
     "viennin puoli on D tai K"},
    {"viE", "viETyyppi",
     "NOT (typeof(viETyyppi) = 'text' AND hex(viETyyppi) IN ('44', '4B', '64', '6B') OR "
     "viETyyppi IS NULL AND viEArvo IS NULL)",
     "viennin puoli on D tai K"},
    // A model row stands at the top of its model (group 0, or none in a
    // row written without it) or in a group that is a row of the same model.
    {"mr", "mrBelongsToGroup",
     "NOT (mrBelongsToGroup = 0 OR EXISTS (SELECT 1 FROM mr AS ryhma WHERE "
     "ryhma.mrID = mr.mrBelongsToGroup AND ryhma.mrmaID IS mr.mrmaID))",
     "rivin mallissa ei ole sellaista ryhmää"},
};

// One condition over a table's rows.
struct Rule {
    QString column;
    QString outside;
    QString why;
    bool date = false;
};

QString bracketed(const QString& name) { return u'[' + name + u']'; }

// Outside a range of numbers: a number beyond it, and any text or bytes,
// which the engine orders after every number. (A number with a fraction in
// a whole-number field is refused by the readers where it is read.)
QString outsideRange(const QString& c, const QString& lo, const QString& hi) {
    return QStringLiteral("%1 > %3 OR %1 < %2").arg(c, lo, hi);
}

QString outsideRange(const QString& c, qint64 lo, qint64 hi) {
    return outsideRange(c, QString::number(lo), QString::number(hi));
}

// A date as the statements compare it: a day of the years 100 to 9999 as
// the text "yyyy-MM-dd", without a time of day.
QString outsideDates(const QString& c) {
    return QStringLiteral("%1 IS NOT NULL AND NOT (typeof(%1) = 'text' AND %1 >= '0100-01-01' AND date(%1) IS %1)").arg(c);
}

// The domain of a field by its type, as the program writes it and its
// readers read it; nothing for texts and flags, which hold any value.
std::optional<Rule> typeRule(const dao::FieldDef& f) {
    const QString c = bracketed(f.name());
    using I32 = std::numeric_limits<std::int32_t>;
    using I16 = std::numeric_limits<std::int16_t>;
    const qint64 amounts = dao::Currency::kStorableRawMax / dao::Currency::kScale;
    const QString doubles = QStringLiteral("1.7976931348623157e308");
    switch (f.type()) {
    case dao::FieldType::Byte: return Rule{f.name(), outsideRange(c, 0, 255), {}};
    case dao::FieldType::Integer: return Rule{f.name(), outsideRange(c, I16::min(), I16::max()), {}};
    case dao::FieldType::Long: return Rule{f.name(), outsideRange(c, I32::min(), I32::max()), {}};
    case dao::FieldType::Currency: return Rule{f.name(), outsideRange(c, -amounts, amounts), {}};
    case dao::FieldType::Single:
    case dao::FieldType::Double: return Rule{f.name(), outsideRange(c, u'-' + doubles, doubles), {}};
    case dao::FieldType::Date:
        return Rule{f.name(), outsideDates(c), QStringLiteral("päivämäärä tallennetaan muodossa vvvv-kk-pp"), true};
    default: return std::nullopt;
    }
}

// A stored value as a message shows it, from its kind, its text and its
// length as the engine gives them.
QString shown(const QString& kind, const QString& text, qint64 length) {
    if (kind == QLatin1String("null")) return QStringLiteral("Null");
    if (kind == QLatin1String("blob")) return QStringLiteral("binääritietoa %1 tavua").arg(length);
    if (kind == QLatin1String("text")) {
        constexpr int kShown = 40;
        return QStringLiteral("teksti \"") + (text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text) +
               u'"';
    }
    if (text == QLatin1String("Inf")) return QStringLiteral("+ääretön");
    if (text == QLatin1String("-Inf")) return QStringLiteral("-ääretön");
    return text;
}

QString line(const QString& table, const QString& row, const QString& column, const QString& value,
             const QString& why) {
    return QStringLiteral("Kirjanpidon taulun %1 rivillä %2 on sarakkeessa %3 arvo, jota ohjelma ei kirjoita: %4%5.")
        .arg(table, row, column, value, why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')');
}

// At most so many values of one column are named.
constexpr int kPerColumn = 3;

class Check {
public:
    Check(dao::Database& db, int most) : db_(db), most_(most) {}

    std::vector<QString> run() {
        QStringList wanted = programTables();
        for (const dao::TableDef& td : db_.tableDefs()) {
            if (full()) break;
            const QString name = td.name();
            const auto it = std::find_if(wanted.begin(), wanted.end(),
                                         [&](const QString& w) { return w.compare(name, Qt::CaseInsensitive) == 0; });
            if (it == wanted.end()) continue;
            wanted.erase(it);
            table(name, td.fields(), seekable(td));
            if (name.compare(QLatin1String("mr"), Qt::CaseInsensitive) == 0) accountLists(td.fields());
        }
        return std::move(found_);
    }

private:
    bool full() const { return int(found_.size()) >= most_; }

    // The columns whose values the engine finds by an index, in order: the
    // key and the first column of each index.
    static QSet<QString> seekable(const dao::TableDef& td) {
        QSet<QString> columns;
        const std::vector<dao::FieldDef> fields = td.fields();
        if (!fields.empty()) columns.insert(fields.front().name().toCaseFolded());
        for (const dao::IndexDef& i : td.indexes())
            if (const QStringList names = i.fieldNames(); !names.isEmpty()) columns.insert(names.front().toCaseFolded());
        return columns;
    }

    // Whether any row of the table is outside one of the rules: a rule on a
    // column found by an index is looked up alone, the others in one pass.
    bool anyOutside(const QString& name, const std::vector<Rule>& rules, const QSet<QString>& seekable) {
        QStringList passed;
        auto any = [&](const QString& where) {
            dao::RowPass rs(db_, QStringLiteral("SELECT TOP 1 1 AS loytyi FROM %1 WHERE %2").arg(bracketed(name), where));
            return rs.next();
        };
        for (const Rule& r : rules) {
            if (r.date) return true;  // found outside by datesOutside
            if (!seekable.contains(r.column.toCaseFolded())) passed << u'(' + r.outside + u')';
            else if (any(r.outside)) return true;
        }
        return !passed.isEmpty() && any(passed.join(QStringLiteral(" OR ")));
    }

    void table(const QString& name, const std::vector<dao::FieldDef>& fields, const QSet<QString>& seekable) {
        if (fields.empty()) return;
        std::vector<Rule> rules;
        for (const dao::FieldDef& f : fields)
            if (std::optional<Rule> r = typeRule(f);
                r && (f.type() != dao::FieldType::Date || datesOutside(name, f, seekable)))
                rules.push_back(std::move(*r));
        for (const Beside& b : kBeside)
            if (name.compare(QLatin1String(b.table), Qt::CaseInsensitive) == 0 && has(fields, b.column))
                rules.push_back({QString::fromLatin1(b.column), QString::fromLatin1(b.outside), QString::fromUtf8(b.why)});
        if (rules.empty() || !anyOutside(name, rules, seekable)) return;
        const QString key = fields.front().name();
        QStringList select{QStringLiteral("'=' || %1 AS avain").arg(bracketed(key))};
        QStringList where;
        for (size_t i = 0; i < rules.size(); ++i) {
            const QString c = bracketed(rules[i].column);
            select << QStringLiteral("(%1) AS f%2, typeof(%3) AS t%2, '=' || %3 AS v%2, length(%3) AS n%2")
                          .arg(rules[i].outside, QString::number(i), c);
            where << u'(' + rules[i].outside + u')';
        }
        const QString sql = QStringLiteral("SELECT TOP %4 %1 FROM %2 WHERE %3")
                                .arg(select.join(QStringLiteral(", ")), bracketed(name),
                                     where.join(QStringLiteral(" OR ")), QString::number(most_ * kPerColumn));
        dao::RowPass rs(db_, sql);
        QHash<QString, int> perColumn;
        while (!full() && rs.next()) {
            const QString row = key + QStringLiteral(" = ") + text(rs, QStringLiteral("avain"));
            for (size_t i = 0; i < rules.size() && !full(); ++i) {
                const QString n = QString::number(i);
                if (NzLong(rs.value(rs.column(u'f' + n)), 0) == 0) continue;
                int& named = perColumn[rules[i].column];
                if (named >= kPerColumn) continue;
                ++named;
                found_.push_back(line(name, row, rules[i].column,
                                      shown(NzString(rs.value(rs.column(u't' + n))), text(rs, u'v' + n),
                                            NzLong(rs.value(rs.column(u'n' + n)), 0)),
                                      rules[i].why));
            }
        }
    }

    // Whether a date column holds a value outside the dates. On a column
    // found by an index each day is looked at once, from one to the next (a
    // book has a few hundred days in thousands of rows); numbers, bytes and
    // texts beyond the years are found by the index at once.
    bool datesOutside(const QString& table, const dao::FieldDef& f, const QSet<QString>& seekable) {
        const QString c = bracketed(f.name()), t = bracketed(table);
        auto any = [&](const QString& where) {
            dao::RowPass rs(db_, QStringLiteral("SELECT TOP 1 1 AS loytyi FROM %1 WHERE %2").arg(t, where));
            return rs.next();
        };
        if (!seekable.contains(f.name().toCaseFolded())) return any(outsideDates(c));
        if (any(QStringLiteral("%1 < '0100-01-01' OR %1 > '9999-12-31'").arg(c))) return true;
        QString day;
        for (;;) {
            dao::RowPass rs(db_, QStringLiteral("SELECT '=' || MIN(%1) AS paiva FROM %2 WHERE %1 > ?").arg(c, t),
                            {dao::Variant(day)});
            if (!rs.next() || rs.isNull(rs.column(QStringLiteral("paiva")))) return false;
            day = text(rs, QStringLiteral("paiva"));
            static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
            if (!form.match(day).hasMatch() || !QDate::fromString(day, Qt::ISODate).isValid()) return true;
        }
    }

    // The model rows' lists of accounts.
    void accountLists(const std::vector<dao::FieldDef>& fields) {
        if (!has(fields, "mrTilit") || !has(fields, "mrID")) return;
        dao::RowPass rs(db_, QStringLiteral("SELECT mrID, mrTilit FROM mr ORDER BY mrID"));
        const int id = rs.column(QStringLiteral("mrID")), tilit = rs.column(QStringLiteral("mrTilit"));
        int named = 0;
        while (!full() && named < kPerColumn && rs.next()) {
            const QString list = NzString(rs.value(tilit), QString());
            if (AccountListKeys(list)) continue;
            ++named;
            found_.push_back(line(QStringLiteral("mr"), QStringLiteral("mrID = ") + rs.value(id).toString(),
                                  QStringLiteral("mrTilit"), shown(QStringLiteral("text"), list, list.size()),
                                  QStringLiteral("tilien avaimet pilkuin eroteltuina")));
        }
    }

    static bool has(const std::vector<dao::FieldDef>& fields, const char* column) {
        return std::any_of(fields.begin(), fields.end(), [&](const dao::FieldDef& f) {
            return f.name().compare(QLatin1String(column), Qt::CaseInsensitive) == 0;
        });
    }

    // A value given as '=' and its text.
    // A column selected as '=' || value, so that a Null reads apart from
    // an empty text: the value.
    static QString text(dao::RowPass& rs, const QString& column) {
        return NzString(rs.value(rs.column(column)), QString()).mid(1);
    }

    dao::Database& db_;
    const int most_;
    std::vector<QString> found_;
};

}  // namespace

std::optional<std::vector<long>> AccountListKeys(const QString& text) {
    std::vector<long> keys;
    QStringList pieces = text.split(u',');
    // The list the program writes ends in a comma.
    if (pieces.size() > 1 && pieces.last().trimmed().isEmpty()) pieces.removeLast();
    if (pieces.size() == 1 && pieces.front().trimmed().isEmpty()) return keys;
    for (const QString& piece : pieces) {
        const QString p = piece.trimmed();
        if (p == QLatin1String("-1")) continue;  // the choice of no account
        if (p.isEmpty() || p.size() > 10) return std::nullopt;
        for (const QChar ch : p)
            if (ch < u'0' || ch > u'9') return std::nullopt;
        const qint64 key = p.toLongLong();
        if (key < 1 || key > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        keys.push_back(long(key));
    }
    return keys;
}

std::vector<QString> OutsideDomain(dao::Database& db, int most) { return Check(db, most).run(); }

}  // namespace core
