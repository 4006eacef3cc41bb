/*
 * Maps the engine's error numbers to the texts the user sees, and builds the errors the engine
 * throws. errorText looks a number up in a fixed table and fills the text's %1 with the argument.
 * errorArgument runs the same lookup with a marker character in place of the argument, to find
 * where an argument sits in a finished text and cut it back out. raise throws a DaoError that
 * carries the number and errorText's result.
 */
#include "platform/dao/error.h"

#include <QHash>

namespace dao {

// The table is a function-local static: it is built on the first call and shared by every later
// one, and C++ initialises it only once even when several threads call at the same time.
QString errorText(int number, const QString& arg) {
    // The texts the user sees next to the number; %1 is the object concerned.
    static const QHash<int, QString> texts = {
        {err::InvalidProcedureCall, QStringLiteral("Virheellinen kutsu tai argumentti.")},
        {err::Overflow, QStringLiteral("Ylivuoto: arvo on liian suuri.")},
        {err::TypeMismatch, QStringLiteral("Tyyppiristiriita.")},
        {err::UpdateWithoutEdit, QStringLiteral("Tallennus tai peruutus ilman lisäystä tai muokkausta.")},
        {err::NoCurrentRecord, QStringLiteral("Ei nykyistä tietuetta.")},
        {err::DuplicateKey,
         QStringLiteral("Muutokset eivät onnistuneet, koska ne olisivat luoneet kaksoisarvoja "
                        "perusavaimeen tai indeksiin.")},
        {err::FileNotFound, QStringLiteral("Tiedostoa '%1' ei löydy.")},
        {err::DiskFull, QStringLiteral("Levytila ei riitä.")},
        {err::ReadOnly, QStringLiteral("Päivitys ei onnistu. Tietokanta tai objekti on vain luku -tilassa.")},
        {err::CommitWithoutBegin, QStringLiteral("Tapahtuman vahvistus tai peruutus ilman sen aloitusta.")},
        {err::DiskError, QStringLiteral("Levy- tai verkkovirhe.")},
        {err::InvalidPath, QStringLiteral("'%1' ei ole kelvollinen polku.")},
        {err::FileInUse, QStringLiteral("Tiedostoa '%1' ei voi käyttää: toinen ohjelma on lukinnut sen.")},
        {err::CannotOpenDatabase,
         QStringLiteral("Tietokantaa '%1' ei voi avata: tiedosto on vioittunut.")},
        {err::NoPermission,
         QStringLiteral("Tiedostoa '%1' ei voi avata kirjoitettavaksi: se on kirjoitussuojattu "
                        "tai käyttöoikeudet eivät riitä.")},
        {err::TooFewParameters, QStringLiteral("Tuntematon kenttä: %1")},
        {err::SyntaxErrorInExpression, QStringLiteral("Syntaksivirhe kyselyssä: %1")},
        {err::InputTableNotFound, QStringLiteral("Taulua tai kyselyä '%1' ei löydy.")},
        {err::TableExists, QStringLiteral("Taulu '%1' on jo olemassa.")},
        {err::ObjectExists, QStringLiteral("Objekti '%1' on jo olemassa.")},
        {err::SyntaxErrorInFrom, QStringLiteral("Syntaksivirhe FROM-lauseessa.")},
        {err::SyntaxErrorInInsert, QStringLiteral("Syntaksivirhe INSERT INTO -lauseessa.")},
        {err::SyntaxErrorInUpdate, QStringLiteral("Syntaksivirhe UPDATE-lauseessa.")},
        {err::FieldTooSmall, QStringLiteral("Kenttä '%1' on liian pieni lisättävälle tiedolle.")},
        {err::RecordDeleted, QStringLiteral("Tietue on poistettu.")},
        {err::FieldDefinedTwice, QStringLiteral("Kenttä '%1' on määritelty kahdesti.")},
        {err::InvalidOperation, QStringLiteral("Virheellinen toiminto.")},
        {err::NotSupported, QStringLiteral("Toimintoa ei tueta tälle objektityypille.")},
        {err::Locked, QStringLiteral("Päivitys ei onnistu: toinen ohjelma on lukinnut tietokannan.")},
        {err::ItemNotFound, QStringLiteral("Kohdetta '%1' ei löydy tästä kokoelmasta.")},
        {err::PropertyNotFound, QStringLiteral("Ominaisuutta '%1' ei löydy.")},
        {err::RequiredNull, QStringLiteral("Kenttä '%1' ei voi sisältää tyhjäarvoa.")},
        {err::UnrecognizedFormat, QStringLiteral("Tiedosto '%1' ei ole tunnistettu tietokanta.")},
        {err::ObjectInvalid, QStringLiteral("Objekti ei ole kelvollinen tai se on suljettu.")},
        {err::DataTypeMismatch, QStringLiteral("Tietotyyppien ristiriita ehtolausekkeessa.")},
        {err::DatabaseExists, QStringLiteral("Tietokanta '%1' on jo olemassa.")},
        {err::FieldNotUpdatable, QStringLiteral("Kenttää '%1' ei voi päivittää.")},
        {err::CannotExecuteSelect, QStringLiteral("Valintakyselyä ei voi suorittaa toimintokyselynä.")},
        {err::PropertyExists, QStringLiteral("Ominaisuus '%1' on jo olemassa.")},
        {err::InvalidArgument, QStringLiteral("Virheellinen argumentti.")},
        {err::RecordTooLarge,
         QStringLiteral("Tietue on liian suuri: siinä olisi arvo, joka on pidempi kuin kirjanpidon tiedoissa voi "
                        "olla (yli %1 tavua). Sellaisen arvon voi antaa myös tietokannan oma määritys, esimerkiksi "
                        "kentän oletusarvo.")},
        {err::ExpressionTooComplex, QStringLiteral("Lauseketta ei voi laskea: %1")},
        {err::TooMuchWork,
         QStringLiteral("Tietokannan '%1' käsittely keskeytettiin: se vei enemmän työtä kuin tietokannan koko "
                        "antaa aihetta. Tietokanta jätettiin ennalleen.")},
        {err::WorkCancelled, QStringLiteral("Tietokannan '%1' käsittely peruutettiin. Tietokanta jätettiin ennalleen.")},
        {err::ForeignLayout,
         QStringLiteral("Tietokannan '%1' rakenne ei ole ohjelman tekemä, eikä sitä avattu. Tietokanta jätettiin "
                        "ennalleen.")},
        {err::ForeignSideFile,
         QStringLiteral("Tietokannan vieressä on tiedosto, jonka kanssa ohjelma ei avaa sitä: %1. Tietokanta ja sen "
                        "vieressä olevat tiedostot jätettiin ennalleen.")},
        {err::CompactionFailed, QStringLiteral("Tietokannan '%1' tiivistys ei onnistunut.")},
        {err::BookReplaced,
         QStringLiteral("Kirjanpidon '%1' paikalle on sen avaamisen jälkeen tullut toinen tiedosto (esimerkiksi "
                        "toisessa ohjelmassa palautettu varmuuskopio). Muutosta ei tallennettu; ohjelma ottaa "
                        "kirjanpidon käyttöön sellaisena kuin se nyt on.")},
        {err::DiskReadOnly,
         QStringLiteral("Levylle ei voi kirjoittaa: se on vain luku -tilassa (esimerkiksi irrotettava levy "
                        "tai levyn virhe on estänyt kirjoittamisen).")},
        {err::CommitOutcomeUnknown,
         QStringLiteral("Levy ilmoitti tallennuksen lopussa virheestä (%1), eikä ohjelma voinut todeta, jäivätkö "
                        "muutokset kirjanpitoon. Kirjanpito luetaan uudelleen: tarkista siitä, ovatko tiedot "
                        "tallessa, ennen kuin kirjaat ne uudelleen.")},
        {err::StoredDespiteDiskError,
         QStringLiteral("Muutokset tallennettiin kirjanpitoon, mutta levy ilmoitti tallennuksen lopussa virheestä: "
                        "%1")},
        {err::ValueNotWritten, QStringLiteral("Kirjanpidossa on arvo, jota ohjelma ei kirjoita: %1")},
        {err::TransactionEnded,
         QStringLiteral("Tietokanta perui kesken olleen muutoksen aiemman virheen vuoksi. Muutosta ei tallennettu.")},
        {err::TooManyOpenFiles,
         QStringLiteral("Tiedostoa '%1' ei voitu avata: liian monta avointa tiedostoa. Sulje muita ohjelmia ja "
                        "yritä uudelleen.")},
        {err::PathTooLong,
         QStringLiteral("Tietokannan polku on pidempi kuin tietokantaohjelma voi käsitellä (yli 512 tavua), eikä "
                        "tietokantaa avattu: %1")},
        {err::PathNotUtf8,
         QStringLiteral("Tietokannan polussa on merkki, joka ei ole UTF-8-merkistöä, eikä tietokantaohjelma voi "
                        "avata sitä. Nimeä tiedosto tai kansio uudelleen: %1")},
        {err::IndexesDisagree,
         QStringLiteral("Tietokannan '%1' hakemistot eivät vastaa sen tauluja, eikä sitä luettu. Hakemistot tehdään "
                        "tauluista uudelleen, kun tietokanta avataan käyttöön kansiossa, johon voi kirjoittaa: jos "
                        "tietokannan levylle tai kansioon ei voi kirjoittaa, kopioi tietokanta ensin kansioon, johon "
                        "voi, ja avaa se sieltä.")},
        // Followed by why, and by whether the book was left as it was.
        {err::IndexesNotRemade,
         QStringLiteral("Tietokannan '%1' hakemistot eivät vastaa sen tauluja, eikä niitä voitu tehdä tauluista "
                        "uudelleen, joten tietokantaa ei otettu käyttöön.")},
    };
    auto it = texts.constFind(number);
    // A number with no entry, such as NotAFile or ForeignHeader, gets the generic text with the
    // number itself in place of %1. That text then holds no %1, so the caller's argument is
    // dropped.
    QString t = it != texts.constEnd() ? *it : QStringLiteral("Tietokantavirhe %1.").arg(number);
    // Only a text that still holds a %1 after the lookup gets the argument, because QString::arg
    // on a text without a placeholder only warns. An empty argument fills %1 with nothing, so
    // FileNotFound raised with no argument shows an empty pair of quotes.
    if (t.contains(QLatin1String("%1"))) t = t.arg(arg);
    return t;
}

// Inverts errorText for one number. The caller passes a finished text, and the argument that
// errorText put into it is recovered by comparing that text with the number's own form.
QString errorArgument(int number, const QString& text) {
    // Character 1 stands in for the argument, so its position in form marks where an argument
    // begins. Everything before it is the prefix and everything after it is the suffix.
    const QString form = errorText(number, QStringLiteral("\x01"));
    const qsizetype at = form.indexOf(QChar(1));
    // text is returned whole in three cases: the number's text has no %1, the number has no entry
    // (its generic text holds no marker), or text does not begin with the prefix and end with the
    // suffix.
    if (at < 0 || !text.startsWith(form.left(at)) || !text.endsWith(form.mid(at + 1))) return text;
    // The argument is whatever lies between the prefix and the suffix. For a form of A, marker, B
    // (size 3, marker at 1) and a text AxyzB (size 5), mid(1, 5 - 3 + 1) gives xyz. The + 1 gives
    // back the one place the marker itself took in form.
    return text.mid(at, text.size() - form.size() + 1);
}

// The text is built here, so every raised error carries exactly the wording errorText gives, and
// errorArgument can later read its argument back out of it.
void raise(int number, const QString& arg) { throw DaoError(number, errorText(number, arg)); }

}  // namespace dao
