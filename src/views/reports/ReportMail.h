#pragma once

#include "platform/FormService.h"

#include <QObject>

class StoreTask;
class TabView;
struct ReportFilter;
struct ReportKindRow;

// A report sent through the report e-mail service: the request names the report and its
// filter; its body, the report's every row, is written on a thread of its own.
class ReportMail : public QObject {
    Q_OBJECT
public:
    ReportMail(TabView *screen, FormService *service);

    // The service the screen sends through (its emailsrv).
    static FormService *newService(QObject *parent);

    // Asks for the address to send to; a non-empty answer reaches onAddress.
    void askAddress(std::function<void(const QString &)> onAddress);
    void send(const ReportKindRow &kind, const ReportFilter &filter, const QString &address);

signals:
    // True while a body is being written.
    void busyChanged(bool busy);

private:
    void sendRequest(const FormService::Params &request);

    TabView *m_screen;
    FormService *m_service;
    StoreTask *m_bodies;
};
