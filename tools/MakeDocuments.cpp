// Writes the folder "kontenplan" of a program folder from its starting data: make_documents <program folder>

#include "base/QIRVariable.h"
#include "db/DAOFactory_DBX.h"
#include "reports/charts/ShippedDocuments.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

int main(int argc, char** argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc != 2)
        throw Error("usage: make_documents <program folder>");
    const QDir program(QDir(argv[1]).absolutePath());

    // The database is made beside the program folder, which must stay without one.
    const QTemporaryDir scratch;
    if (!QFile::link(program.filePath("SQL"), scratch.filePath("SQL")) || !QDir(scratch.path()).mkdir("data")
        || !program.mkpath("kontenplan"))
        throw Error("cannot prepare the folders");
    gProgrammPfad = scratch.path() + '/';
    DBXDAOFacotry = std::make_unique<TDBXDAOFacotry>();
    writeShippedDocuments(program.filePath("kontenplan"));
    DBXDAOFacotry.reset();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
