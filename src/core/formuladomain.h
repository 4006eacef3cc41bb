#pragma once

// The formulas of the statement models (mrKaava) as the program writes and
// computes them. The model editor writes a term as a sign, a key and a
// comma: the key of a row of the same model, -1 for its choice of no row,
// or minus the key of a model for that model's profit (offered in balance
// models). An income statement adds and subtracts the lines of the rows its
// formula rows name; a balance sheet carries, on a formula row, the profit
// of the income model its first term names. A formula whose terms the
// computation would read as nothing, or as something else, is outside what
// the program writes: the opening, the statements, the model checks and the
// editor judge formulas by the rules below alike.

#include "platform/dao/database.h"

#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace core {

struct FormulaTerm {
    bool plus = true;  // "+" adds the named line, "-" subtracts it
    long key = 0;      // never 0
};

// The terms of a formula: each a sign "+" or "-", a whole number other than
// 0 within 32 bits (its own minus after the sign for a negative one) and a
// comma, which the last term may lack; blanks only around the whole. An
// empty formula, or one of blanks, has none. Nothing for any other text.
std::optional<std::vector<FormulaTerm>> FormulaTerms(const QString& text);

// A model row as its formula is judged.
struct FormulaRow {
    long id = 0;
    long model = 0;       // mrmaID
    bool inUse = false;   // mrIsEquation: the row is computed from its formula
    QString formula;      // mrKaava; a Null is empty
};

struct FormulaFault {
    enum Kind {
        NotTerms,      // not a list of terms
        MissingRow,    // an income model's term names no row of the model (key)
        OwnRow,        // an income model's term names its own row
        Circular,      // formulas lead from the row back to it (through rows)
        NotProfit,     // a balance model's first term is a row's, not a profit (key)
        MissingModel,  // a balance model's first term names no income model (key)
    };
    long row = 0;
    Kind kind = NotTerms;
    long key = 0;
    std::vector<long> rows;  // Circular: the rows whose formulas lead round, by key
};

// The rows whose formulas lie outside, by row key, one fault each: every
// formula is a list of terms; a formula in use on a row of an income model
// (type 1) names by each term a row of the same model other than its own
// (or -1, no row), and no chain of formulas in use comes back to its row;
// one in use on a row of another model is empty or begins with the profit
// of an income model. The types are the models' (maTyyppi) by key; a row of
// a model not among them is judged by its terms alone.
std::vector<FormulaFault> FormulaFaults(const std::vector<FormulaRow>& rows,
                                        const std::unordered_map<long, int>& modelTypes);

// The model rows and models of a book as their formulas are judged: each
// row with its text and parent, each model with its type and name. A row
// whose key, model or flag, or a model whose key or type, the engine does
// not read as the program writes it is left out (the value-domain check
// names it by its column).
struct BookFormulas {
    std::vector<FormulaRow> rows;             // by key
    std::unordered_map<long, long> parents;   // mrBelongsToGroup by row
    std::unordered_map<long, QString> texts;  // mrTeksti by row
    std::unordered_map<long, int> types;      // maTyyppi by model
    std::unordered_map<long, QString> names;  // maNimi by model
};
BookFormulas ReadBookFormulas(dao::Database& db);

// Why a formula is outside, in Finnish: the text given to translate, if
// any, before the keys are put in.
QString FormulaFaultText(const FormulaFault& fault,
                         const std::function<QString(const QString&)>& translate = {});

}  // namespace core
