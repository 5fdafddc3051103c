// Makes the new database that the tests copy: make_template_database <program folder> <file>

#include "base/QIRVariable.h"
#include "db/SqlScript.h"

#include <QFile>

#include <iostream>

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw Error("usage: make_template_database <program folder> <file>");
    gProgrammPfad = argv[1];
    QFile::remove(argv[2]);
    createDatabase(argv[2], {});
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
