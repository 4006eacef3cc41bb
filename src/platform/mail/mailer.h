#pragma once

// The mail service: sends one message - a text and one attached file - to
// an SMTP server. cMailer sends in the background and reports the outcome
// through its signals on the thread it lives in (the user-interface
// thread); SendNow is the blocking sending underneath.
//
// The server is named by the text of the settings: a host name ("mail.
// example.org"), a host and a port ("mail.example.org:2525"), or a full
// address ("smtp://..." or "smtps://...", which may carry a user name and
// password to log in with: "smtp://user:password@mail.example.org:587").
// Without a port the standard port 25 is used; port 465 is spoken over TLS
// from the start (SMTPS). Nothing is ever sent unencrypted: on any other
// port the server must offer STARTTLS, and its certificate must be valid
// for its name, or nothing is sent and the sending fails with
// Failure::NoEncryption or Failure::UntrustedServer. The message goes out
// as MIME: the text as UTF-8, the file as base64 under its own name. A
// connection is waited for 30 seconds, and a transfer that stands still for
// a minute is given up.

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

namespace mail {

struct Message {
    QString server;
    QString sender;
    QString receiver;
    QString subject;
    QString body;
    QString attachmentName;  // the name the receiver sees ("" for no attachment)
    QByteArray attachment;   // the file's contents
};

// The address the connection is made to: the server text without blanks
// around it, with "smtp://" in front ("smtps://" for port 465) unless it
// names a scheme itself; "" when the text is empty.
QString SmtpUrl(const QString& server);

// Why a sending failed, for the window to put into words.
enum class Failure {
    None,               // sent: the server accepted the message
    ServerNotFound,     // the server's name is not known
    ConnectionRefused,  // nothing took the connection at the server's address and port
    NoEncryption,       // the server offers no TLS: nothing of the message left the machine
    UntrustedServer,    // its certificate cannot be trusted: nothing of the message left the machine
    LoginRefused,       // the server refused the user name or password of its address
    ServerRefused,      // the server refused the connection at its greeting, the sender, the
                        // receiver or the message, with a reply of its own
    TimedOut,           // no connection in time, or a transfer that stood still
    Other,              // anything else: no receiver or file to send, a server text that
                        // names no mail server, a connection lost
};

struct SendResult {
    Failure failure = Failure::None;
    // What went wrong, in English, for the log; "" when sent. For
    // ServerRefused the server's reply as it wrote it ("554 5.7.1 no service
    // for you"), on one line of printable characters, cut to 300 of them.
    QString detail;
};

// The certificate authorities the server's certificate is checked
// against: the system's (the default, and after an empty path), or those of
// the given file (tests give the one that signed their own server).
void SetTrustedCertificateFile(const QString& path);

// The Date header of a message sent at when, in the form mail wants
// whatever the locale: the day and month named in English, the time in
// when's own offset from UTC ("Date: Fri, 05 Jan 2024 09:07:03 +0200").
QByteArray DateHeader(const QDateTime& when);

// A header value: plain ASCII as it is; otherwise UTF-8 in encoded words
// (RFC 2047). Line breaks are taken out first, so a value can never start
// a header of its own.
QByteArray EncodeHeaderText(const QString& text);

// Sends the message and waits for the outcome. progress gets the share of
// the message sent, 0 to 100, from the calling thread, each time it grows;
// it may be empty.
SendResult SendNow(const Message& message, const std::function<void(int)>& progress = {});

class cMailer : public QObject {
    Q_OBJECT
public:
    explicit cMailer(QObject* parent = nullptr);
    ~cMailer() override;

    QString SmtpServer() const { return smtpServer_; }
    void setSmtpServer(const QString& server) { smtpServer_ = server; }
    QString Sender() const { return sender_; }
    void setSender(const QString& sender) { sender_ = sender; }
    QString Receiver() const { return receiver_; }
    void setReceiver(const QString& receiver) { receiver_ = receiver; }

    // Starts sending body under subject with the file at attachmentPath
    // attached. The file is read whole at once, so
    // the message carries it as it stands at this moment. The outcome comes
    // later through exactly one of SendCompletedSuccessfully and SendFailed
    // (never before Send returns), progress through SendProgress (0..100)
    // before it. A file that cannot be read (an empty path among them) is
    // a failed sending. When this object is destroyed first, the sending
    // still runs to its end, unheard.
    void Send(const QString& body, const QString& subject, const QString& attachmentPath);

    // A sending started by this object has not yet reported its outcome.
    bool isSending() const { return running_ > 0; }

Q_SIGNALS:
    void SendCompletedSuccessfully();
    void SendFailed(mail::Failure failure, const QString& detail);
    void SendProgress(long value);

private:
    void finish(const SendResult& result);

    QString smtpServer_;
    QString sender_;
    QString receiver_;
    int running_ = 0;
};

}  // namespace mail
