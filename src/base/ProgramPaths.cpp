/*
 * Builds the paths of the program's files and folders, starting from gProgrammPfad, which must be
 * set first. Fixed names are looked up without regard to letter case, while the names of club
 * files are taken exactly. Those are made of year, club type, number and suffix, in a current form
 * that encodes the number and an earlier form that does not; moveToOwnName renames a file to the
 * name it is given.
 */
#include "base/ProgramPaths.h"

#include "base/QIRVariable.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ProgramPaths {

QString inProgramFolder(const QString& name)
{
    return pathIgnoringCase(gProgrammPfad, name);
}

QString dataFolder()
{
    return inProgramFolder("data");
}

QString dataFile(const QString& name)
{
    // Club numbers that differ only in letter case name different clubs, so the name is taken exactly.
    return dataFolder() + '/' + safeFileNamePart(name);
}

QString databaseFile()
{
    return pathIgnoringCase(dataFolder(), "VEREINSDATEN.FDB");
}

QString clubFileName(int jahr, int vereinTypeID, const QString& nummer, const QString& suffix)
{
    // The number is appended after the arg calls, so a percent sign in it is not taken for a
    // placeholder. Year 2011, type 1 and a number 12 that encodes to itself give 2011_1_12 plus
    // the suffix.
    return QString("%1_%2_").arg(jahr).arg(vereinTypeID) + encodeFileNamePart(nummer) + suffix;
}

bool clubFileNamesFit(int jahr, int vereinTypeID, const QString& nummer)
{
    using namespace ClubFile;
    const auto fits = [&](const QString& suffix) {
        return fitsFileSystem(dataFolder(), clubFileName(jahr, vereinTypeID, nummer, suffix));
    };
    // The names differ only in their suffix, but each has to fit, since a longer suffix can exceed
    // the limit where a shorter one does not.
    return fits(Backup) && fits(DeletedLogo) && std::ranges::all_of(Documents, fits);
}

QString earlierClubFileName(int jahr, int vereinTypeID, const QString& nummer, const QString& suffix)
{
    // Here the whole name, suffix included, goes through safeFileNamePart, and the number is not
    // encoded first.
    return safeFileNamePart(QString("%1_%2_").arg(jahr).arg(vereinTypeID) + nummer + suffix);
}

bool nameMayBeAnotherClubsEarlierName(const QString& nummer)
{
    // The underscore also separates the parts of the name, so a number containing one can read
    // like a shorter number with more behind it. A number without one that encodes to itself gives
    // false.
    return nummer.contains('_') || encodeFileNamePart(nummer) != nummer;
}

QString moveToOwnName(const QString& path, const QString& ownName)
{
    const QFileInfo file(path);
    QString target = file.dir().filePath(ownName);
    // If a.jpg is taken, a (2).jpg is tried, then a (3).jpg. The file itself counts too, so path
    // must not already bear its own name.
    for (int n = 2; QFileInfo::exists(target); ++n) {
        const QFileInfo own(ownName);
        target =
            file.dir().filePath(QString("%1 (%2).%3").arg(own.completeBaseName(), QString::number(n), own.suffix()));
    }
    // QFile::rename does not overwrite, so a target that appears after the loop leads to the Error
    // and is not replaced.
    if (!QFile::rename(path, target))
        throw Error(QString("Die Datei %1 kann nicht in %2 umbenannt werden, den Namen ihres Vereinsjahres.")
                        .arg(path, target));
    Log::info(QString("%1 heißt nun %2, nach ihrem Vereinsjahr").arg(path, target));
    return target;
}

QString clubLogo(int pVereinID)
{
    // Named after the club's ID alone, so ID 7 gives 7.jpg, unlike the files named by year, type
    // and number.
    return pathIgnoringCase(dataFolder(), QString("%1.jpg").arg(pVereinID));
}

QString deletedYearsFolder()
{
    return pathIgnoringCase(dataFolder(), "geloeschte Jahre");
}

QString iniFile()
{
    return inProgramFolder("Vorta2011.INI");
}

QString sqlFolder()
{
    return inProgramFolder("SQL");
}

QString logSettings()
{
    return pathIgnoringCase(inProgramFolder("log"), "log.properties");
}

QString helpFile()
{
    return pathIgnoringCase(inProgramFolder("Hilfe"), "Qir_Hilfe.htm");
}

} // namespace ProgramPaths
