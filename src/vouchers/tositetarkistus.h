#pragma once

// The voucher checker: looks over the book's own vouchers (number 0 and up)
// and reports each voucher whose number another voucher of the year has
// too, dated outside the financial year, whose debit and credit totals
// differ, or one of whose entries names an account that does not exist.
// Before those, it reports every key, number, amount or date of a voucher
// or an entry that the program never writes (which the other commands
// refuse to read) and every entry whose voucher is gone. An
// entry whose voucher is gone is removed only when it holds neither an
// account nor an amount; the check corrects nothing else.

#include "platform/dao/date.h"

#include <QString>
#include <memory>
#include <vector>

namespace vouchers {

// One finding, filled from the voucher it concerns.
class cTositeTarkistusVirhe {
public:
    long ToId = 0;             // toID
    long Numero = -999999;     // toNumero
    dao::Date Paiva;           // toPvm; date 0 when the voucher has none
    QString Selite;            // toSelite
    bool Avaustosite = false;  // toAvaustosite
    bool Paatostosite = false; // toPaatostosite
    QString VirheTeksti;       // the message, translated
};

// The check of cTositeTarkistus made a part at a time, for a window that
// keeps answering its user in between: each part reads a page of rows
// through the book's connection, each page a statement of its own. Should
// the book be written between two parts (by this program or another), the
// check starts over, so that its findings are those of the book as it reads
// when the check ends.
class cTositeTarkistusVaiheittain {
public:
    // The rows a window's part reads at most.
    static constexpr int kRivejaKerralla = 5000;

    cTositeTarkistusVaiheittain();
    ~cTositeTarkistusVaiheittain();
    cTositeTarkistusVaiheittain(const cTositeTarkistusVaiheittain&) = delete;
    cTositeTarkistusVaiheittain& operator=(const cTositeTarkistusVaiheittain&) = delete;

    // Makes the next part, of about rivit rows at most (the number order of
    // the vouchers is read in one part); true once the check has ended.
    // The texts of the findings are translated as the check begins.
    // Database errors reach the caller; the check may then not go on.
    bool Jatka(int rivit = kRivejaKerralla);
    // The findings, as TarkistaTositteet returns them, once Jatka is true.
    const std::vector<cTositeTarkistusVirhe>& Virheet() const;

private:
    class Tarkastus;
    std::unique_ptr<Tarkastus> d_;
};

class cTositeTarkistus {
public:
    // The values the program never writes (vouchers in number order, then
    // entries), the entries without a voucher (current year, then previous),
    // then four passes, each in voucher-number order: numbers given to more
    // than one voucher, dates, balances, accounts. A voucher that breaks
    // several rules gives one finding per rule; an entry without a valid
    // account gives a finding of its own. Automatic vouchers are left out of
    // the number, date and balance passes, not out of the account pass; a
    // voucher with a value the program never writes, in itself or in an
    // entry, is left out of the date, balance and account passes, and one
    // whose number cannot be read out of the number pass. Database errors
    // reach the caller.
    std::vector<cTositeTarkistusVirhe> TarkistaTositteet();
};

}  // namespace vouchers
