/*
 * Reads and judges the formulas of statement model rows. FormulaTerms parses a formula into signed
 * keys. FormulaFaults applies it to every row, checks an income model's terms against rows of the
 * same model and a balance model's first term against income models, then links the formula rows
 * in use into a graph and marks each circle that circles finds in it. ReadBookFormulas reads rows
 * and models from mr and ma in the shape FormulaFaults takes, and FormulaFaultText words a fault.
 */
#include "core/formuladomain.h"

#include "core/nz.h"
#include "platform/dao/rowpass.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace core {

namespace {

// The maTyyppi of an income model; a row of a known model of any other type is judged by the
// first-term rule.
constexpr int kIncome = 1;

// The rows on a circle of the graph (an edge from a row to each row its
// formula names), each circle's rows by key: Tarjan's strongly connected
// components, walked with a stack of its own so that a long chain of
// formulas takes no depth of the call stack.
std::vector<std::vector<size_t>> circles(const std::vector<std::vector<size_t>>& edges) {
    const size_t n = edges.size();
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    std::vector<size_t> index(n, kNone), low(n, 0);
    std::vector<bool> onStack(n, false);
    std::vector<size_t> stack;
    std::vector<std::vector<size_t>> out;
    size_t next = 0;
    struct Frame {
        size_t node;
        size_t edge;
    };
    for (size_t start = 0; start < n; ++start) {
        if (index[start] != kNone) continue;
        // Frame.edge is the next edge to try, so a frame picks up where it left off once the row
        // it descended to is finished.
        std::vector<Frame> walk{{start, 0}};
        index[start] = low[start] = next++;
        stack.push_back(start);
        onStack[start] = true;
        while (!walk.empty()) {
            Frame& f = walk.back();
            if (f.edge < edges[f.node].size()) {
                const size_t to = edges[f.node][f.edge++];
                if (index[to] == kNone) {
                    index[to] = low[to] = next++;
                    stack.push_back(to);
                    onStack[to] = true;
                    walk.push_back({to, 0});
                } else if (onStack[to]) {
                    // An edge to a row still on the stack leads back into the current path, so
                    // this row's low link can reach that row's index.
                    low[f.node] = std::min(low[f.node], index[to]);
                }
                continue;
            }
            const size_t node = f.node;
            walk.pop_back();
            // A finished row passes its low link up to the row that reached it.
            if (!walk.empty()) low[walk.back().node] = std::min(low[walk.back().node], low[node]);
            // Example, edges 0→1 and 1→0: row 0 gets index 0 and row 1 index 1, and the edge back
            // to row 0 sets low[1] to 0. Row 1 then stops here, and row 0, whose low equals its
            // index, pops both rows as one circle.
            if (low[node] != index[node]) continue;
            std::vector<size_t> component;
            size_t member = kNone;
            do {
                member = stack.back();
                stack.pop_back();
                onStack[member] = false;
                component.push_back(member);
            } while (member != node);
            // A single row is no circle here. FormulaFaults reports a row naming itself as OwnRow
            // and gives it no edges.
            if (component.size() > 1) out.push_back(std::move(component));
        }
    }
    return out;
}

}  // namespace

std::optional<std::vector<FormulaTerm>> FormulaTerms(const QString& text) {
    std::vector<FormulaTerm> terms;
    const QString t = text.trimmed();
    // An empty or blank formula has an empty list of terms, which differs from the nothing
    // returned for bad text.
    if (t.isEmpty()) return terms;
    QStringList pieces = t.split(u',');
    // The formula the program writes ends in a comma.
    if (pieces.size() > 1 && pieces.last().isEmpty()) pieces.removeLast();
    // "-3" reads as subtract with key 3 and "+-12" as add with key -12. With at most 10 digits,
    // toLongLong cannot overflow before the 32-bit check.
    static const QRegularExpression form(QStringLiteral("^([+-])(-?)([0-9]{1,10})$"));
    for (const QString& piece : pieces) {
        const QRegularExpressionMatch m = form.match(piece);
        if (!m.hasMatch()) return std::nullopt;
        const qint64 magnitude = m.captured(3).toLongLong();
        const qint64 key = m.captured(2).isEmpty() ? magnitude : -magnitude;
        // "+0", "+-0" and "+9999999999" are refused here.
        if (key == 0 || key > std::numeric_limits<std::int32_t>::max() || key < std::numeric_limits<std::int32_t>::min())
            return std::nullopt;
        terms.push_back({m.captured(1) == QLatin1String("+"), long(key)});
    }
    return terms;
}

std::vector<FormulaFault> FormulaFaults(const std::vector<FormulaRow>& rows,
                                        const std::unordered_map<long, int>& modelTypes) {
    std::unordered_map<long, size_t> byKey;
    // When two rows share a key, emplace keeps the first row's index.
    for (size_t i = 0; i < rows.size(); ++i) byKey.emplace(rows[i].id, i);
    auto typeOf = [&](long model) -> std::optional<int> {
        const auto it = modelTypes.find(model);
        if (it == modelTypes.end()) return std::nullopt;
        return it->second;
    };
    // There is one slot per row, so a row gets at most one fault.
    std::vector<std::optional<FormulaFault>> faults(rows.size());
    // The rows an income model's formula in use adds up, which are formula
    // rows in use themselves.
    std::vector<std::vector<size_t>> edges(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const FormulaRow& r = rows[i];
        const std::optional<std::vector<FormulaTerm>> terms = FormulaTerms(r.formula);
        // Every row is checked for being a list of terms, whether or not it is in use and whatever
        // its model.
        if (!terms) {
            faults[i] = FormulaFault{r.id, FormulaFault::NotTerms, 0, {}};
            continue;
        }
        const std::optional<int> type = typeOf(r.model);
        // A row not in use, of an unknown model or with no terms is not judged any further.
        if (!r.inUse || !type || terms->empty()) continue;
        // Only the first term of a balance model's formula is judged. "+-4," names model 4's
        // profit and is a MissingModel fault unless model 4 has type 1; a positive key names a row
        // and is NotProfit.
        if (*type != kIncome) {
            const long key = terms->front().key;
            if (key > 0)
                faults[i] = FormulaFault{r.id, FormulaFault::NotProfit, key, {}};
            else if (typeOf(-key) != kIncome)
                faults[i] = FormulaFault{r.id, FormulaFault::MissingModel, -key, {}};
            continue;
        }
        for (const FormulaTerm& term : *terms) {
            if (term.key == -1) continue;  // the choice of no row
            if (term.key == r.id) {
                faults[i] = FormulaFault{r.id, FormulaFault::OwnRow, term.key, {}};
                break;
            }
            const auto named = byKey.find(term.key);
            if (named == byKey.end() || rows[named->second].model != r.model) {
                faults[i] = FormulaFault{r.id, FormulaFault::MissingRow, term.key, {}};
                break;
            }
            // A row not in use is not computed from its formula, so a chain of formulas ends at it
            // and no edge leads there.
            if (rows[named->second].inUse) edges[i].push_back(named->second);
        }
        // A row with a fault keeps no edges, so it cannot lie on a circle and keep a Circular
        // fault over its own.
        if (faults[i]) edges[i].clear();
    }
    for (const std::vector<size_t>& circle : circles(edges)) {
        std::vector<long> keys;
        for (size_t i : circle) keys.push_back(rows[i].id);
        // The keys are sorted so that every member of a circle names the same list.
        std::sort(keys.begin(), keys.end());
        for (size_t i : circle) faults[i] = FormulaFault{rows[i].id, FormulaFault::Circular, 0, keys};
    }
    std::vector<FormulaFault> out;
    for (std::optional<FormulaFault>& f : faults)
        if (f) out.push_back(std::move(*f));
    std::sort(out.begin(), out.end(), [](const FormulaFault& a, const FormulaFault& b) { return a.row < b.row; });
    return out;
}

BookFormulas ReadBookFormulas(dao::Database& db) {
    BookFormulas book;
    dao::RowPass rs(db, QStringLiteral("SELECT mrID, mrmaID, mrBelongsToGroup, mrIsEquation, mrKaava, mrTeksti FROM mr "
                                       "ORDER BY mrID"));
    const int id = rs.column(QStringLiteral("mrID")), model = rs.column(QStringLiteral("mrmaID")),
              parent = rs.column(QStringLiteral("mrBelongsToGroup")), inUse = rs.column(QStringLiteral("mrIsEquation")),
              formula = rs.column(QStringLiteral("mrKaava")), text = rs.column(QStringLiteral("mrTeksti"));
    while (rs.next()) {
        // A row whose key, model or flag the pass reports as faulty is skipped; a faulty parent
        // becomes 0 instead.
        if (rs.fault(id) || rs.fault(model) || rs.fault(inUse)) continue;
        const long key = NzLong(rs.value(id));
        book.rows.push_back({key, NzLong(rs.value(model)), NzBoolean(rs.value(inUse)), NzString(rs.value(formula))});
        // When row keys repeat, the later row's parent and text replace the earlier row's.
        book.parents[key] = rs.fault(parent) ? 0 : NzLong(rs.value(parent));
        book.texts[key] = NzString(rs.value(text));
    }
    // No order is needed here, since the models go into maps by key.
    dao::RowPass ma(db, QStringLiteral("SELECT maID, maTyyppi, maNimi FROM ma"));
    const int maID = ma.column(QStringLiteral("maID")), type = ma.column(QStringLiteral("maTyyppi")),
              name = ma.column(QStringLiteral("maNimi"));
    while (ma.next()) {
        if (ma.fault(maID) || ma.fault(type)) continue;
        book.types[NzLong(ma.value(maID))] = int(NzLong(ma.value(type)));
        book.names[NzLong(ma.value(maID))] = NzString(ma.value(name)).trimmed();
    }
    return book;
}

QString FormulaFaultText(const FormulaFault& fault, const std::function<QString(const QString&)>& translate) {
    // The Finnish template is translated with its %1 still in place, and the keys are put in
    // afterwards.
    auto T = [&](const char* text) {
        const QString s = QString::fromUtf8(text);
        return translate ? translate(s) : s;
    };
    switch (fault.kind) {
    case FormulaFault::NotTerms: return T("kaavan termit ovat etumerkki, rivin avain ja pilkku");
    case FormulaFault::MissingRow: return T("kaava nimeää rivin %1, jota mallissa ei ole").arg(fault.key);
    case FormulaFault::OwnRow: return T("kaava nimeää oman rivinsä");
    case FormulaFault::Circular: {
        // A long circle is named by its first rows and its length.
        constexpr size_t kNamed = 10;
        QStringList keys;
        for (size_t i = 0; i < fault.rows.size() && i < kNamed; ++i) keys << QString::number(fault.rows[i]);
        if (fault.rows.size() > kNamed) keys << QStringLiteral("... (%1)").arg(fault.rows.size());
        return T("rivien %1 kaavat palaavat toisiinsa").arg(keys.join(QStringLiteral(", ")));
    }
    case FormulaFault::NotProfit:
        return T("taseen kaavan ensimmäinen termi on tuloslaskelman tulos, mutta tämä nimeää rivin %1").arg(fault.key);
    case FormulaFault::MissingModel: return T("kaava nimeää mallin %1 tuloksen, mutta sellaista tuloslaskelmaa ei ole").arg(fault.key);
    }
    // Reached only by a kind outside the enum, which gets an empty text.
    return QString();
}

}  // namespace core
