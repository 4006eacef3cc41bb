/*
 * Runs and words the long work on a book file (checking, repairing and compacting it): a progress
 * window that appears only after a delay, and the texts that say why such work stopped or why a
 * book was refused. Between its steps the engine calls the callback held in scope_, which calls
 * look. look lets the application's events run at most once per kSlice, and only then can the
 * delay timer fire and show the window. look's answer tells the engine whether to go on. The
 * window only sets the owner's cancelled_ flag, and the next look returns it. The text functions
 * return an empty string for an error they do not word, which leaves it to the caller.
 */
#include "core/ui/bookwork.h"

#include "core/globals.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace core {

namespace {

using Clock = std::chrono::steady_clock;

const QString kCrLf = QStringLiteral("\r\n");

// Gives the leading line of the progress window for each kind of work; a value outside the three
// cases falls through to an empty text.
QString doingText(BookWork work) {
    switch (work) {
    case BookWork::Check: return TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokantaa tarkistetaan:"));
    case BookWork::Repair: return TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokantaa korjataan:"));
    case BookWork::Compaction:
        return TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokantaa tiivistetään:"));
    }
    return QString();
}

}  // namespace

// The progress window: what is being done to which book, a bar that runs to
// and fro (how much work a book's definitions make is not known before),
// and Cancel. A close of the window, or Esc, is a Cancel.
class BookWorkProgress::Window final : public QDialog {
public:
    // Built only by show, once the delay has run out; the owner deletes it in its destructor, so
    // the reference to the owner never outlives the owner.
    Window(BookWorkProgress& owner, const QString& text) : owner_(owner) {
        setObjectName(QStringLiteral("bookWorkProgress"));
        setWindowTitle(AppTitle);
        setWindowModality(Qt::ApplicationModal);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("doing"));
        label->setWordWrap(true);
        auto* bar = new QProgressBar(this);
        bar->setObjectName(QStringLiteral("bar"));
        bar->setTextVisible(false);
        // With a range of 0 to 0, Qt draws a busy bar instead of a percentage, because the amount
        // of work is not known beforehand.
        bar->setRange(0, 0);
        cancel = new QPushButton(TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Peruuta")), this);
        cancel->setObjectName(QStringLiteral("cancel"));
        // The click goes through reject, so Cancel, Esc (which QDialog turns into reject) and a
        // close of the window all end in the same place.
        connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(bar);
        layout->addLayout(buttons);
        setMinimumWidth(400);
    }

    // Does not close the dialog. It only marks the owner cancelled and disables the button, so a
    // second press does nothing. The window stays until the owner is destroyed.
    void reject() override {
        owner_.cancelled_ = true;
        cancel->setEnabled(false);
    }

    QPushButton* cancel = nullptr;

protected:
    // Ignoring the event keeps the window open, and the close becomes a Cancel.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        reject();
    }

private:
    BookWorkProgress& owner_;
};

// lastLook_ starts at construction, so the first look that lets events run comes at least kSlice
// later. The two counts that the engine passes to scope_'s callback are not used.
BookWorkProgress::BookWorkProgress(BookWork work, const QString& path, std::chrono::milliseconds delay)
    : work_(work), path_(path), lastLook_(Clock::now()),
      scope_([this](std::int64_t, std::int64_t) { return look(); }) {
    // Without a QApplication, delay_ stays null. look then always answers true, no window can
    // appear and the work cannot be cancelled.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;  // no windows to show
    // The timer runs out while the work lets the windows' events run (look).
    delay_ = std::make_unique<QTimer>();
    delay_->setSingleShot(true);
    QObject::connect(delay_.get(), &QTimer::timeout, [this] { show(); });
    delay_->start(delay);
}

// window_ is null when the delay never ran out; otherwise deleting it here removes the window
// however the work ended, because its own Cancel never closes it.
BookWorkProgress::~BookWorkProgress() { delete window_.data(); }

// Called by the engine between its steps: it must not throw.
bool BookWorkProgress::look() {
    if (!delay_) return true;  // no windows to keep alive
    const auto now = Clock::now();
    // Between slices the answer is the flag as it stands, so a call from the engine costs only a
    // clock read.
    if (now - lastLook_ < kSlice) return !cancelled_;
    lastLook_ = now;
    try {
        // Before the window is shown, user input is held back, so a click on another window cannot
        // start a command while the book is being worked on. Once the window is shown, all events
        // run, so the Cancel button, Esc and a close reach it.
        QCoreApplication::processEvents(window_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    } catch (...) {
        // What a window's event raised is not the work's: the work goes on,
        // and the windows are looked at again at the next slice.
        qWarning("an event raised an error while a book was worked on");
    }
    // False asks the engine to stop the work.
    return !cancelled_;
}

// The line break puts the book's path under the text of what is being done. raise and
// activateWindow bring the window in front of the others.
void BookWorkProgress::show() {
    window_ = new Window(*this, doingText(work_) + u'\n' + path_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// Only the TooMuchWork and WorkCancelled errors are worded here, each for its kind of work. For
// any other number, what stays empty and an empty text is returned, so the caller tells the error.
QString BookWorkStoppedText(int errorNumber, BookWork work, const QString& path) {
    QString what;
    if (errorNumber == dao::err::TooMuchWork) {
        switch (work) {
        case BookWork::Check:
            what = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokannan tarkistus keskeytettiin: se vei enemmän työtä "
                                                        "kuin tämän kokoinen tietokanta voi vaatia."));
            break;
        case BookWork::Repair:
            what = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokannan korjaus keskeytettiin: se vei enemmän työtä "
                                                        "kuin tämän kokoinen tietokanta voi vaatia."));
            break;
        case BookWork::Compaction:
            what = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokannan tiivistys keskeytettiin: se vei enemmän työtä "
                                                        "kuin tämän kokoinen tietokanta voi vaatia."));
            break;
        }
    } else if (errorNumber == dao::err::WorkCancelled) {
        switch (work) {
        case BookWork::Check: what = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokannan tarkistus peruutettiin.")); break;
        case BookWork::Repair: what = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokannan korjaus peruutettiin.")); break;
        case BookWork::Compaction:
            what = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokannan tiivistys peruutettiin."));
            break;
        }
    }
    if (what.isEmpty()) return QString();
    // Each worded stop ends with the note that the database was left as it was, with its path on
    // the next line.
    return what + kCrLf + TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokanta jätettiin ennalleen:")) + kCrLf + path;
}

namespace {

// How a kind of definition is named to the user.
QString definitionKind(const QString& type) {
    // Matches types by their exact lowercase names; an unknown type is shown as it came.
    if (type == QLatin1String("table")) return TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("taulu"));
    if (type == QLatin1String("index")) return TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("indeksi"));
    if (type == QLatin1String("view")) return TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("näkymä"));
    if (type == QLatin1String("trigger")) return TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("herätin"));
    return type;
}

// The foreign definitions, the first few of them, one to a line.
QString foreignDefinitions(const std::vector<dao::ForeignDefinition>& definitions) {
    // At most three definitions are listed. Each has its whitespace collapsed and is then cut to
    // 160 characters with an ellipsis, so a long statement cannot fill the message.
    constexpr std::size_t kShown = 3;
    constexpr int kLongest = 160;
    QStringList lines;
    for (std::size_t i = 0; i < definitions.size() && i < kShown; ++i) {
        const dao::ForeignDefinition& d = definitions[i];
        QString text = d.text.simplified();
        if (text.size() > kLongest) text = text.left(kLongest) + QStringLiteral("…");
        // When lacking is set, the text goes into the phrase for a field that is not there.
        if (d.lacking) text = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("ei kenttää %1")).arg(text);
        lines << definitionKind(d.type) + QLatin1Char(' ') + d.name + QStringLiteral(": ") + text;
    }
    // For example, five definitions give three lines and then a line saying 2 more; exactly three
    // give no such line.
    if (definitions.size() > kShown)
        lines << TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("ja %1 muuta määritystä"))
                     .arg(definitions.size() - kShown);
    return lines.join(kCrLf);
}

// Every kind except WalMode names the file beside the book on its own line. WalMode is a mode of
// the book itself, so no side file is named.
QString sideFileText(const dao::ForeignSideFile& e) {
    switch (e.kind()) {
    case dao::ForeignSideFile::Kind::Link:
        return TranslateStr(QStringLiteral("Yleiset"),
                            QStringLiteral("Tietokannan vieressä oleva tiedosto on linkki toiseen tiedostoon, eikä "
                                           "Kolvio VEV avaa tietokantaa sen kanssa:")) +
               kCrLf + e.sideFile();
    case dao::ForeignSideFile::Kind::WriteAheadLog:
        return TranslateStr(QStringLiteral("Yleiset"),
                            QStringLiteral("Tietokannan vieressä on toisen ohjelman kirjoitusloki, jota Kolvio VEV "
                                           "ei tee ja jonka tietokantaohjelma yhdistäisi tietokantaan sitä "
                                           "avattaessa:")) +
               kCrLf + e.sideFile();
    case dao::ForeignSideFile::Kind::WalMode:
        return TranslateStr(QStringLiteral("Yleiset"),
                            QStringLiteral("Tietokanta on kirjoituslokitilassa (WAL), jota Kolvio VEV ei käytä."));
    case dao::ForeignSideFile::Kind::SuperJournal:
        return TranslateStr(QStringLiteral("Yleiset"),
                            QStringLiteral("Tietokannan vieressä on keskeneräisen kirjoituksen tiedosto, joka nimeää "
                                           "toisen tiedoston poistettavaksi; Kolvio VEV ei tee sellaisia:")) +
               kCrLf + e.sideFile();
    case dao::ForeignSideFile::Kind::ForeignJournal:
        return TranslateStr(QStringLiteral("Yleiset"),
                            QStringLiteral("Tietokannan vieressä, keskeneräisen kirjoituksen tiedoston nimellä, on "
                                           "tiedosto, jota tietokantaohjelma ei ole aloittanut tälle tietokannalle, "
                                           "joten Kolvio VEV ei avaa tietokantaa eikä poista tiedostoa:")) +
               kCrLf + e.sideFile();
    }
    return QString();
}

QString notAFileText(const dao::NotAFile& e) {
    QString kind;
    switch (e.kind()) {
    case dao::NotAFile::Kind::Folder:
        kind = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("kansio"));
        break;
    case dao::NotAFile::Kind::Pipe:
        kind = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("nimetty putki (FIFO)"));
        break;
    case dao::NotAFile::Kind::Device:
        kind = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("laite"));
        break;
    case dao::NotAFile::Kind::Socket:
        kind = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("pistoke"));
        break;
    case dao::NotAFile::Kind::Other:
        kind = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("erikoistiedosto"));
        break;
    }
    // A link keeps its target's kind, wrapped in the link phrase.
    if (e.link())
        kind = TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("linkki, jonka kohde on %1")).arg(kind);
    // A name equal to the path means the book's own name is not a file. Otherwise the name is one
    // the engine uses beside the book when it opens it.
    const QString where =
        e.name() == e.path()
            ? TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokannan nimellä on %1 eikä tiedosto:"))
            : TranslateStr(QStringLiteral("Yleiset"),
                           QStringLiteral("Tietokannan vieressä, nimellä, jota tietokantaohjelma käyttää sitä "
                                          "avatessaan, on %1 eikä tiedosto:"));
    return where.arg(kind) + kCrLf + e.name();
}

}  // namespace

// Gives callers outside this file the same shortened listing.
QString ForeignDefinitionsText(const std::vector<dao::ForeignDefinition>& definitions) {
    return foreignDefinitions(definitions);
}

// Words the errors that refuse a book before it is taken into use. An empty return means the error
// is not one of them, and the caller must tell it itself.
QString RefusedBookText(std::exception_ptr error) {
    QString what, path;
    try {
        // Rethrowing is how the type behind the exception_ptr is found. Each catch that words the
        // error fills what and path for the shared ending below.
        std::rethrow_exception(error);
    } catch (const dao::ForeignLayout& e) {
        what = TranslateStr(QStringLiteral("Yleiset"),
                            QStringLiteral("Tietokannassa on määrityksiä, joita Kolvio VEV ei tee, joten sitä ei "
                                           "otettu käyttöön:")) +
               kCrLf + foreignDefinitions(e.definitions());
        path = e.path();
    } catch (const dao::ForeignSideFile& e) {
        what = sideFileText(e) + kCrLf +
               TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokantaa ei otettu käyttöön."));
        path = e.path();
    } catch (const dao::NotAFile& e) {
        what = notAFileText(e) + kCrLf +
               TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tietokantaa ei otettu käyttöön."));
        path = e.path();
    } catch (const dao::ForeignHeader& e) {
        // The header field is shown with its numeric value.
        what = TranslateStr(QStringLiteral("Yleiset"),
                            QStringLiteral("Tietokannan otsakkeessa on arvo, jota Kolvio VEV:n tietokantaohjelma ei "
                                           "kirjoita, joten sitä ei otettu käyttöön:")) +
               kCrLf + e.field() + QStringLiteral(" = ") + QString::number(e.value());
        path = e.path();
    } catch (const dao::DaoError& e) {
        // A path the engine cannot take names its cause itself; any other
        // error is told by its caller.
        // Indexes that disagree with their tables name the book in their text.
        return e.number() == dao::err::PathTooLong || e.number() == dao::err::PathNotUtf8 ||
                       e.number() == dao::err::IndexesDisagree || e.number() == dao::err::IndexesNotRemade
                   ? e.description()
                   : QString();
    } catch (...) {
        // Any other error is told by its caller.
        return QString();
    }
    // The ending says that neither the book nor the files beside it were touched, then gives the
    // book's path.
    return what + kCrLf + kCrLf +
           TranslateStr(QStringLiteral("Yleiset"),
                        QStringLiteral("Tietokanta ja sen vieressä olevat tiedostot jätettiin ennalleen:")) +
           kCrLf + path;
}

void TellRemadeIndexes(dao::Database& db) {
    const QStringList remade = db.takeRemadeIndexes();
    // With no remade indexes, no message is shown.
    if (remade.isEmpty()) return;
    ShowInfo(TranslateStr(QStringLiteral("Yleiset"),
                          QStringLiteral("Tietokannan hakemistot eivät vastanneet sen tauluja, joten ne tehtiin "
                                         "tauluista uudelleen ennen kuin tietokantaa käytettiin:")) +
             u' ' + remade.join(QStringLiteral(", ")) + kCrLf +
             TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Taulujen tiedot ovat ennallaan.")));
}

}  // namespace core
