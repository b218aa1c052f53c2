/*
 * Starts the application, calls getTrips once on the DAO, then shows an empty window and runs the
 * event loop.
 */
#include "model/VelmoraDAO.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    VelmoraDAO dao;
    dao.getTrips();
    QMainWindow window;
    window.resize(400, 720);
    window.show();
    return app.exec();
}
