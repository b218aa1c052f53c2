#include "VelmoraApp.h"
#include "model/SqliteTuning.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before anything opens the store: SQLite takes its settings only before it initialises.
    SqliteTuning::configureLibrary();
    QApplication app(argc, argv);
    return VelmoraApp::run(app);
}
