#include "ui/ShutdownTestPrompt.h"

#include "core/SignalWait.h"

#include <chrono>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ShutdownTestPrompt)
};
} // namespace

QCoro::Task<bool> ShutdownTestPrompt::confirmShutdown(QString message, QString informativeText)
{
    if (box_) { // one question at a time: a second test raises the first
        box_->raise();
        box_->activateWindow();
        co_return false;
    }
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Information, message, message);
    box_ = box;
    box->setObjectName(QStringLiteral("shutdownTestAlert"));
    box->setInformativeText(informativeText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* cancel = box->addButton(Text::tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QPushButton* shutdownNow = box->addButton(Text::tr("Shutdown Now"), QMessageBox::AcceptRole);
    shutdownNow->setObjectName(QStringLiteral("shutdownNowButton"));
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->open();
    bool confirmed = false;
    QObject::connect(shutdownNow, &QPushButton::clicked, box, [&confirmed] { confirmed = true; });
    // However long the user takes; a box closed otherwise (its window closed) is a cancel.
    co_await waitForSignal(box, &QMessageBox::finished, std::chrono::hours(24 * 365));
    co_return confirmed;
}
