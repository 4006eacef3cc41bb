/*
 * Shows the findings of the voucher check in a read-only list. The constructor lays out the list
 * and two buttons. Load runs the check as soon as the window loads, and unloads the window with a
 * message when no book is set or the check throws. "Tarkista" runs the check again but keeps the
 * window open whatever happens. KaynnistysTarkistus runs the check for a voucher window and passes
 * its findings to KysyTarkistusikkuna, which asks its question only when there are findings; both
 * return false on an error.
 */
#include "vouchers/tools/frmtositetarkistusvirheet.h"

#include "core/globals.h"
#include "core/ui/commanderrors.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "platform/ui/controls.h"
#include "platform/ui/events.h"
#include "platform/ui/twips.h"
#include "vouchers/tositetarkistus.h"

#include <QGridLayout>
#include <QListWidget>
#include <QStringList>
#include <QPushButton>

namespace vouchers {

namespace {

// The same advice opens every message about the book: Load's refusal and both failed runs of the
// check.
QString databaseMessage() {
    return core::TranslateStr(QStringLiteral("frmTositeTarkistusVirheet"),
                              QStringLiteral("Tarkista tietokanta asetukset asetusikkunasta!"));
}

}  // namespace

frmTositeTarkistusVirheet::frmTositeTarkistusVirheet() : ui::Form(QStringLiteral("frmTositeTarkistusVirheet")) {
    setWindowTitle(QStringLiteral("Tositteiden tarkistus"));
    lstVirheet = new QListWidget(this);
    lstVirheet->setObjectName(QStringLiteral("lstVirheet"));
    cTarkista = ui::makeButton(this, QStringLiteral("cTarkista"), QStringLiteral("Tarkista"));
    cTarkista->setToolTip(QStringLiteral("Tarkista tositteiden päivämäärät ja viennit"));
    cSulje = ui::makeButton(this, QStringLiteral("cSulje"), QStringLiteral("Sulje"));
    cSulje->setToolTip(QStringLiteral("Sulje Tositteiden tarkistus [Alt+F4]"));

    auto* g = new QGridLayout(this);
    // The list spans all three grid columns. Column 1 stays empty and takes all the stretch, so
    // "Tarkista" sits at the left edge and "Sulje" at the right.
    g->addWidget(lstVirheet, 0, 0, 1, 3);
    g->addWidget(cTarkista, 1, 0);
    g->setColumnStretch(1, 1);
    g->addWidget(cSulje, 1, 2);
    // The size is given in twips and converted for each axis on its own, since the pixels per twip
    // can differ between X and Y.
    resize(ui::TwipsToPixelsX(this, 8400), ui::TwipsToPixelsY(this, 4800));

    ui::Events::of(cTarkista).onClick([this] {
        try {
            Tarkista();
        } catch (...) {
            // As when the window loads, but the window stays open.
            core::ShowInfo(databaseMessage() + QStringLiteral("\r\n") + core::ErrorText(std::current_exception()));
        }
    });
    ui::Events::of(cSulje).onClick([this] { ui::Forms::unload(*this); });
}

void frmTositeTarkistusVirheet::Load() {
    // The program-wide load hook has restored the placement and translated
    // the window.
    if (core::DatabasePath.isEmpty() || core::DatabasePath == QLatin1String("unknown")) {
        // An empty path and the word "unknown" both mean no book: the window is unloaded before
        // any check runs.
        core::ShowInfo(databaseMessage());
        ui::Forms::unload(*this);
        return;
    }
    try {
        Tarkista();
    } catch (...) {
        // The book could not be read: the user is told why, and the window
        // does not open on an empty list.
        core::ShowInfo(databaseMessage() + QStringLiteral("\r\n") + core::ErrorText(std::current_exception()));
        ui::Forms::unload(*this);
    }
}

void frmTositeTarkistusVirheet::Tarkista() {
    const std::vector<cTositeTarkistusVirhe> virheet = cTositeTarkistus().TarkistaTositteet();
    // The list is cleared first so that a rerun replaces the old findings instead of adding to
    // them.
    lstVirheet->clear();
    // A clean check still shows one line, so the user can tell an empty result from a check that
    // never ran.
    if (virheet.empty()) {
        lstVirheet->addItem(core::TranslateStr(QStringLiteral("frmTositeTarkistusVirheet"),
                                               QStringLiteral("Tarkistus suoritettu virheettömästi.")));
        return;
    }
    // The prefixes translated once for the whole list.
    const QString paatos =
        core::TranslateStr(QStringLiteral("frmTositeTarkistusVirheet"), QStringLiteral("Tarkista päätöstosite:")) +
        QLatin1Char(' ');
    const QString avaus =
        core::TranslateStr(QStringLiteral("frmTositeTarkistusVirheet"), QStringLiteral("Tarkista avaustosite:")) +
        QLatin1Char(' ');
    // The closing-voucher prefix wins when both flags are set; with neither flag the finding's
    // text stands alone. For example, a finding with Avaustosite true and Paatostosite false gets
    // the "Tarkista avaustosite:" prefix and one space.
    QStringList lines;
    lines.reserve(qsizetype(virheet.size()));
    for (const cTositeTarkistusVirhe& v : virheet)
        lines << (v.Paatostosite ? paatos : v.Avaustosite ? avaus : QString()) + v.VirheTeksti;
    lstVirheet->addItems(lines);
}

void ShowTositeTarkistusVirheet() { ui::Forms::show(ui::Forms::get<frmTositeTarkistusVirheet>()); }

bool KysyTarkistusikkuna(const QString& ikkuna, const std::vector<cTositeTarkistusVirhe>& virheet) {
    // With no findings the user is not asked at all, and the result is false.
    if (virheet.empty()) return false;
    try {
        return core::AskYesNo(core::TranslateStr(ikkuna,
                                                 QStringLiteral("Tositteissa puutteita, haluatko avata tositteiden "
                                                                "tarkistusikkunan?")),
                              false) == ui::Answer::Yes;
    } catch (...) {
        // A failure while asking counts as No: the voucher window goes on without the findings
        // window.
        return false;
    }
}

bool KaynnistysTarkistus(const QString& ikkuna) {
    std::vector<cTositeTarkistusVirhe> virheet;
    try {
        virheet = cTositeTarkistus().TarkistaTositteet();
    } catch (...) {
        // The book could not be read: no check to offer. The voucher
        // window opens all the same and tells of its own failures.
        return false;
    }
    return KysyTarkistusikkuna(ikkuna, virheet);
}

}  // namespace vouchers
