/*
 * Sends a report by e-mail in steps: a popup asks for the address, a store task writes the body,
 * and the finished request goes to the form service. The caller links the first two by passing the
 * address on to send. The other fields are gathered before the task starts, and the body is
 * appended last.
 */
#include "views/reports/ReportMail.h"

#include "platform/Settings.h"
#include "views/common/StoreTask.h"
#include "views/common/TabView.h"
#include "views/components/Confirm.h"
#include "views/reports/ReportKinds.h"

#include <QCoreApplication>

ReportMail::ReportMail(TabView *screen, FormService *service)
    : QObject(screen)
    , m_screen(screen)
    , m_service(service)
    , m_bodies(new StoreTask(this, StoreTask::Runs::Each))
{
    connect(m_bodies, &StoreTask::busyChanged, this, &ReportMail::busyChanged);
}

FormService *ReportMail::newService(QObject *parent)
{
    return new FormService(Settings::emailServiceUrl(), parent);
}

void ReportMail::askAddress(std::function<void(const QString &)> onAddress)
{
    // The Reports screen's own words.
    auto *prompt = new Confirm;
    prompt->setTitle(QCoreApplication::translate("ReportsView", "Email this Report"));
    prompt->setMessage(QCoreApplication::translate("ReportsView", "Please enter an email\naddress to send to:"));
    prompt->setPrompt(true);
    // The prompt answers once and goes, its connections with it.
    connect(prompt, &Confirm::resSet, this, [onAddress = std::move(onAddress)](const ConfirmEvent &e) {
        // An empty entry ends here, so onAddress need not handle one.
        if (!e.promptValue.isEmpty())
            onAddress(e.promptValue);
    });
    m_screen->openPopup(prompt, TabView::KEY_SEND_REPORT);
}

void ReportMail::send(const ReportKindRow &kind, const ReportFilter &filter, const QString &address)
{
    FormService::Params request{{QStringLiteral("to"), address},
                                {QStringLiteral("fr"), Settings::reportSender()},
                                {QStringLiteral("rep"), QLatin1String(kind.rep)},
                                {QStringLiteral("subject"), QLatin1String(kind.subject)}};
    if (!kind.mailField().isEmpty())
        request.append({kind.mailField(), kind.filterValue(filter)});
    // The body is read and written out in the list's order.
    const auto body = kind.maker.body;
    // Everything is captured by value, since the task can outlast this call and its reference
    // arguments. Of kind, only the function pointer is kept.
    m_bodies->start(
        [this, body, filter, request](VelmoraDAO &store, const std::atomic_bool &) -> std::function<void()> {
            const QString text = body(store, filter);
            // The sending is returned as a function for the task to run once the text is complete.
            return [this, request, text] { sendRequest(request + FormService::Params{{QStringLiteral("body"), text}}); };
        },
        [this](const QString &reason) { m_screen->showMessage(reason); });
}

void ReportMail::sendRequest(const FormService::Params &request)
{
    // The address of the service is read again for each request, so a changed setting takes effect
    // without a new service object.
    m_service->setEndpoint(Settings::emailServiceUrl());
    m_service->send(request);
}
