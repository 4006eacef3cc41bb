// The service request through a local SMTP listener: what the window
// offers, the message that arrives with the book attached, the refusals,
// a failed sending and a second try.

#include "maintenance/frmservice.h"
#include "maintenance/register.h"
#include "maintenancefixture.h"
#include "platform/mail/mailer.h"
#include "platform/mail/smtplistener.h"
#include "shell/openers.h"
#include "shell/version.h"
#include "support/swedish.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using maintenance::frmService;

namespace {

class Service : public kvtest::MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        ASSERT_TRUE(listener.isListening());
        book = makeBook(QStringLiteral("Pankkitili"));
        core::Email = QStringLiteral("rahastonhoitaja@example.org");
        core::SMTP = listener.address();
        core::SeuranNimi = QStringLiteral("Äijälän Kuoro");
        // The listener's throw-away certificate is the one trusted.
        ASSERT_TRUE(kvtest::TestCertificate::shared().ok);
        mail::SetTrustedCertificateFile(kvtest::TestCertificate::shared().certFile());
    }
    void TearDown() override {
        mail::SetTrustedCertificateFile(QString());
        MaintenanceTest::TearDown();
    }
    bool waitForDialogs(int count) {
        return QTest::qWaitFor([&] { return dialogs.shown().size() >= count; }, 20000);
    }
    kvtest::SmtpListener listener;
    QString book;
};

TEST_F(Service, SendsTheBookToSupportAndCloses) {
    core::DBCon().AvaaDB();
    maintenance::RegisterMaintenanceWindows();
    ui::Forms::setModalHook([](ui::Form& f) {
        auto& w = static_cast<frmService&>(f);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Huoltotiedoston lähetys"));
        EXPECT_EQ(w.tReceiver->text(), maintenance::kSupportAddress);
        EXPECT_EQ(w.tSender->text(), QStringLiteral("rahastonhoitaja@example.org"));
        EXPECT_TRUE(w.tMessage->toPlainText().isEmpty());
        EXPECT_TRUE(w.cSend->isEnabled());
        w.tMessage->setPlainText(QStringLiteral("Tase ei täsmää.\nTerveisin rahastonhoitaja"));
        w.cSend->click();
        EXPECT_FALSE(w.cSend->isEnabled());
        EXPECT_FALSE(w.mSend->isEnabled());
    });
    dialogs.expectMessage(QStringLiteral("Huoltotiedosto lähetettiin onnistuneesti."), ui::Answer::OK);
    ASSERT_TRUE(shell::RunOpener(QStringLiteral("frmService")));  // returns when the window has closed itself

    EXPECT_EQ(ui::Forms::find<frmService>(), nullptr);
    ASSERT_EQ(listener.received.size(), 1);
    const kvtest::ReceivedMail& r = listener.received[0];
    EXPECT_EQ(r.mailFrom, "rahastonhoitaja@example.org");
    EXPECT_EQ(r.rcptTo, QList<QByteArray>{maintenance::kSupportAddress.toUtf8()});
    const kvtest::ParsedMail m = kvtest::ParseMail(r.data);
    EXPECT_EQ(kvtest::DecodeHeaderValue(m.headers.value("subject")),
              QStringLiteral("Äijälän Kuoro-Kolvio VEV:") + shell::VersionString());
    ASSERT_EQ(m.parts.size(), 2);
    EXPECT_EQ(QString::fromUtf8(m.parts[0].body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
              QStringLiteral("Tase ei täsmää.\nTerveisin rahastonhoitaja"));
    EXPECT_EQ(kvtest::PartFileName(m.parts[1]), QStringLiteral("kirja.mdb"));
    EXPECT_TRUE(m.parts[1].body == bytesOf(book));
    // The book was not closed for the sending.
    EXPECT_TRUE(core::DBCon().isOpen());
    // The placement was saved as the window went.
    ini::cIniFile f;
    f.FileName(QDir(app).filePath(QStringLiteral("vevaravo.ini")));
    f.Section(QStringLiteral("FORMS"));
    EXPECT_NE(f.Read(QStringLiteral("frmService%1%2").arg(shell::VersionMajor()).arg(shell::VersionMinor())), QString());
}

TEST_F(Service, RefusalsAndAFailedSendingLeaveTheWindowReadyForAnotherTry) {
    auto& w = ui::Forms::show<frmService>();
    w.tSender->clear();
    dialogs.expectMessage(QStringLiteral("Täytä vielä lähettäjän sähköpostiosoite."), ui::Answer::OK);
    w.cSend->click();

    // Blanks pass as a sender, but not as the mail server.
    w.tSender->setText(QStringLiteral("   "));
    core::SMTP = QStringLiteral("   ");
    dialogs.expectMessage(QStringLiteral("Asetuksista puuttuu SMTP palvelimen nimi."), ui::Answer::OK);
    w.mSend->trigger();
    EXPECT_TRUE(w.cSend->isEnabled());
    EXPECT_EQ(listener.connections, 0);

    // The server refuses the receiver: reported, and the texts stay.
    core::SMTP = listener.address();
    listener.refuseRecipient = true;
    w.tSender->setText(QStringLiteral("sihteeri@example.org"));
    w.tMessage->setPlainText(QStringLiteral("Apua"));
    dialogs.expectMessage(QStringLiteral("Huoltotiedoston lähetys epäonnistui."), ui::Answer::OK);
    w.cSend->click();
    EXPECT_FALSE(w.cSend->isEnabled());
    ASSERT_TRUE(waitForDialogs(3));
    EXPECT_TRUE(w.cSend->isEnabled());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.tMessage->toPlainText(), QStringLiteral("Apua"));
    EXPECT_TRUE(listener.received.isEmpty());
    const mail::cMailer* first = w.vks();

    // A second try sends with the texts as they now stand, through a new mailer.
    listener.refuseRecipient = false;
    w.tReceiver->setText(QStringLiteral("toinen@example.net"));
    dialogs.expectMessage(QStringLiteral("lähetettiin onnistuneesti."), ui::Answer::OK);
    w.cSend->click();
    EXPECT_NE(w.vks(), first);
    const QPointer<frmService> window(&w);  // it goes once it has closed itself
    ASSERT_TRUE(waitForDialogs(4));
    EXPECT_TRUE(!window || window->isUnloaded());
    ASSERT_EQ(listener.received.size(), 1);
    EXPECT_EQ(listener.received[0].rcptTo, QList<QByteArray>{"toinen@example.net"});
    EXPECT_EQ(listener.received[0].mailFrom, "sihteeri@example.org");
}

// A server that cannot be reached, or will not take the book safely, gets
// nothing of it, and the message says why; the window stays ready for
// another try with the texts as they were.
TEST_F(Service, EachFailureToReachTheServerSaysWhy) {
    quint16 closedPort = 0;
    {
        kvtest::SmtpListener gone;
        closedPort = gone.port();
    }
    kvtest::SmtpListener plain(kvtest::Tls::None);
    kvtest::SmtpListener refusingLogin;
    refusingLogin.refuseLogin = true;
    const kvtest::TestCertificate stranger;
    ASSERT_TRUE(stranger.ok) << stranger.error.toStdString();
    kvtest::SmtpListener impostor(kvtest::Tls::StartTls, stranger);
    kvtest::SmtpListener unwelcoming;
    unwelcoming.refuseGreeting = "554 5.7.1 no service for you";
    const struct {
        QString server;
        QString why;
    } cases[] = {
        {QStringLiteral("ei-ole.invalid:2525"),
         QStringLiteral("Postipalvelinta ei löytynyt: tarkista asetusten SMTP palvelimen nimi.")},
        {QStringLiteral("127.0.0.1:%1").arg(closedPort),
         QStringLiteral("Postipalvelin ei ottanut yhteyttä vastaan: tarkista asetusten SMTP palvelimen nimi ja portti.")},
        {plain.address(),
         QStringLiteral("Postipalvelin ei tarjoa salattua yhteyttä (TLS), eikä tietokantaa lähetetä salaamatta.")},
        {QStringLiteral("smtp://kirjanpitaja:vaara@127.0.0.1:%1").arg(refusingLogin.port()),
         QStringLiteral("Postipalvelin ei hyväksynyt käyttäjätunnusta tai salasanaa.")},
        {impostor.address(),
         QStringLiteral("Postipalvelimen varmennetta ei voitu todentaa, joten tietokantaa ei lähetetty.")},
        {unwelcoming.address(), QStringLiteral("Postipalvelin torjui lähetyksen: 554 5.7.1 no service for you")},
    };
    auto& w = ui::Forms::show<frmService>();
    w.tMessage->setPlainText(QStringLiteral("Tase ei täsmää."));
    int shown = 0;
    for (const auto& c : cases) {
        core::SMTP = c.server;
        dialogs.expectMessage(QStringLiteral("epäonnistui."), ui::Answer::OK);
        QTest::mouseClick(w.cSend, Qt::LeftButton);
        ASSERT_TRUE(waitForDialogs(++shown)) << c.server.toStdString();
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Huoltotiedoston lähetys epäonnistui.\n") + c.why);
        EXPECT_TRUE(w.cSend->isEnabled());
        EXPECT_EQ(w.tMessage->toPlainText(), QStringLiteral("Tase ei täsmää."));
    }
    for (const kvtest::SmtpListener* l : {&plain, &refusingLogin, &impostor, &unwelcoming}) {
        EXPECT_EQ(l->connections, 1);
        EXPECT_TRUE(l->received.isEmpty());
    }
    EXPECT_FALSE(plain.plainCommands.contains("DATA"));
}

TEST_F(Service, ProgressStopsAtTheBarsEndAndTheSubjectFollowsTheName) {
    auto& w = ui::Forms::show<frmService>();
    w.vks_SendProgress(37);
    EXPECT_EQ(w.pbarSendProgress->value(), 37);
    w.vks_SendProgress(w.pbarSendProgress->maximum() + 250);
    EXPECT_EQ(w.pbarSendProgress->value(), w.pbarSendProgress->maximum());
    w.vks_SendProgress(12);
    w.vks_SendProgress(w.pbarSendProgress->maximum());
    EXPECT_EQ(w.pbarSendProgress->value(), w.pbarSendProgress->maximum());

    core::SeuranNimi.clear();
    EXPECT_EQ(frmService::Subject(), QStringLiteral("-Kolvio VEV:") + shell::VersionString());
}

TEST_F(Service, WindowAndMessagesComeInSwedishFromTheShippedFile) {
    const QString file = kvtest::useSwedish(app);
    ASSERT_FALSE(file.isEmpty());

    auto& w = ui::Forms::show<frmService>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Skicka servicefil"));
    EXPECT_EQ(w.cSend->text(), QStringLiteral("Skicka"));
    EXPECT_EQ(w.lblVastaanottaja->text(), QStringLiteral("Mottagare:"));
    EXPECT_EQ(w.mTiedosto->title(), QStringLiteral("Arkiv"));
    // Texts with blanks at their ends keep them.
    EXPECT_EQ(core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Tietokantaa ei voida kopioida ")),
              QStringLiteral("Databasen kan inte kopieras "));
    EXPECT_EQ(core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("hakemistoon: ")), QStringLiteral("till katalogen: "));
    // A failure's reason is told in Swedish too.
    EXPECT_EQ(frmService::FailureText(mail::Failure::LoginRefused),
              QStringLiteral("E-postservern godkände inte användarnamnet eller lösenordet."));
    EXPECT_EQ(frmService::FailureText(mail::Failure::ServerRefused, QStringLiteral("554 nej")),
              QStringLiteral("E-postservern avvisade sändningen: 554 nej"));
    // Every text was found: nothing was added to the file.
    EXPECT_TRUE(kvtest::sameAsShipped(file));
    core::SetTranslator(nullptr);
}

}  // namespace
