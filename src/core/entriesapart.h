#pragma once

// Entries apart from their voucher. The statements, the ledger and the
// change of year read the year's entries (vi) with the year's vouchers (to)
// and the previous year's entries (viE) with the previous year's vouchers
// (toE); an entry whose voucher is not among its own year's vouchers, but
// among the other year's or nowhere, counts in none of them. The program
// never stores an entry so: such a book was changed by another program.

#include "platform/dao/database.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {

struct IrrallinenVienti {
    bool edellinen = false;  // an entry of the previous year's table (viE)
    std::int64_t vienti = 0;  // the entry's key
    std::int64_t tosite = 0;  // its voucher's key as the entry names it
    // The number of that voucher among the other year's vouchers; nothing
    // when neither year has it.
    std::optional<QString> toisenVuodenNumero;
    // The entry as the voucher check names it: its key, its voucher's and
    // its account's keys, its amount and side, as stored.
    QString tiedot;
};

// Every such entry, the year's first, each table in the order of its keys.
std::vector<IrrallinenVienti> IrrallisetViennit(dao::Database& db);

}  // namespace core
