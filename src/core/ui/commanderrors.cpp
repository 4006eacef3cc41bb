#include "core/ui/commanderrors.h"

#include "core/globals.h"
#include "core/ui/translator.h"
#include "platform/dao/error.h"
#include "platform/error/numberederror.h"

namespace core {

QString ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const errors::NumberedError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        // Nothing but the standard exceptions is raised on purpose; anything
        // else still reaches the user as a failure, in general words.
        return TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Tuntematon virhe."));
    }
}

std::optional<int> ErrorNumber(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const errors::NumberedError& e) {
        return e.number();
    } catch (...) {
        // Any other error carries no number.
        return std::nullopt;
    }
}

QString ErrorWithNumber(std::exception_ptr error) {
    const std::optional<int> number = ErrorNumber(error);
    const QString text = ErrorText(error);
    return number ? QString::number(*number) + QStringLiteral(" / ") + text : text;
}

bool HasKnownCause(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const errors::NumberedError& e) {
        // The book's errors keep their numbers also where another layer
        // passes them on.
        switch (e.number()) {
        case dao::err::BookReplaced:
        case dao::err::Locked:
        case dao::err::FileInUse:
        case dao::err::DiskFull:
        case dao::err::DiskError:
        case dao::err::DiskReadOnly:
        case dao::err::TooManyOpenFiles:
        case dao::err::CommitOutcomeUnknown:
        case dao::err::StoredDespiteDiskError:
        case dao::err::TransactionEnded:
        case dao::err::NotAFile:
        case dao::err::ForeignHeader:
        case dao::err::PathTooLong:
        case dao::err::PathNotUtf8:
        case dao::err::ReadOnly:
        case dao::err::NoPermission:
        case dao::err::TooMuchWork:
        case dao::err::WorkCancelled:
        case dao::err::ForeignLayout:
        case dao::err::ForeignSideFile:
        case dao::err::ValueNotWritten:
            return true;
        default:
            return false;
        }
    } catch (...) {
        // Any other error is told as the caller tells its failures.
        return false;
    }
}

QString NotKnownOnDiskText(const QString& path, const fso::Error& error) {
    return TranslateStr(QStringLiteral("Yleiset"),
                        QStringLiteral("Levy ilmoitti lopuksi virheestä, eikä ole varmaa, että tiedosto on tallessa "
                                       "levyllä:")) +
           u' ' + path + u'\n' + QString::number(error.number()) + QStringLiteral(": ") + error.description();
}

void ShowError(const QString& prefix, std::exception_ptr error, ui::Icon icon) {
    ui::Dialogs().messageBox(prefix + ErrorWithNumber(error), AppTitle, ui::Buttons::OK, icon);
}

void ShowFailure(const QString& prefix, std::exception_ptr error, ui::Icon icon) {
    // An event with a known cause is told as what stopped the command; any
    // other with the caller's prefix, which calls it unexpected.
    if (HasKnownCause(error))
        ui::Dialogs().messageBox(
            TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Komentoa ei voitu tehdä loppuun:")) + u' ' +
                ErrorText(error),
            AppTitle, ui::Buttons::OK, icon);
    else
        ShowError(prefix, error, icon);
}

bool RunCommand(const std::function<void()>& command, const std::function<QString()>& prefix, ui::Icon icon) {
    try {
        command();
        return true;
    } catch (...) {
        // Whatever the command raised ends it, and the user is told.
        ShowFailure(prefix ? prefix() : QString(), std::current_exception(), icon);
        return false;
    }
}

}  // namespace core
