#pragma once

// The entries apart from their voucher (core/entriesapart.h) as the user is
// told of them: when the book is opened, and by each report that leaves
// them out.

#include "core/entriesapart.h"

#include <QString>

namespace core {

// One such entry as a line of a message: its voucher in the other year's
// table, or none, and the entry as the voucher check names it.
QString IrrallinenVientiRivi(const IrrallinenVienti& v);

enum class IrrallisetKohta {
    Avaus,     // the book opened
    Raportti,  // a statement or a ledger computed
};

// Tells the user of the book's entries apart from their voucher, the first
// of them by line; nothing when there are none.
void KerroIrrallisetViennit(dao::Database& db, IrrallisetKohta kohta);

}  // namespace core
