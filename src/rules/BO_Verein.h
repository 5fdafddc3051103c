// Clubs and years with their master data, and a club year's way into and out of files. Each operation that writes is
// one transaction.
#pragma once

#include "db/DAOFactory_DBX.h"
#include "rules/backup/BackupFile.h"
#include "rules/backup/TakeOver.h"

#include <QDateTime>

/// What the user is shown before a restore replaces the club year.
struct RestoreCheck {
    /// Empty when the file is a backup of the club year.
    QString refusal;
    QDateTime written;
    int bookingsNow = 0;
    int bookingsInFile = 0;
};

class VereinBO {
public:
    static VereinBO& getInstance()
    {
        static VereinBO gVereinBO;
        return gVereinBO;
    }

    // Clubs

    int getID() { return clubs().getID(); }
    std::optional<VereinDTO> getVerein(int pID);
    std::optional<VereinDTO> getVerein(const QString& pNummer, int pVereinTypeID, int pRegJahr);
    /// By year and name.
    std::vector<VereinDTO> getVereinList();
    std::vector<int> getVereinJahrList(const QString& pVereinNummer, int pVereinType)
    {
        return clubs().getVereinJahrList(pVereinNummer, pVereinType);
    }
    std::vector<VereinTypeDTO> getVereinTypeList() { return types().getVereinTypeList(); }

    /// With the charts of its type. The club brings its own ID; its sub-records get the fixed ones.
    void insertVerein(VereinDTO pVereinDTO);
    /// The club's row and all its sub-records.
    void updateVerein(const VereinDTO& pVereinDTO);
    /// With every row that belongs to it.
    void deleteVerein(int pID);

    // Sub-records; those with an address are written together with it

    void updateStammdaten(int pVereinID, const StammdatenDTO& pStammdaten)
    {
        masterData().updateStammDaten(pVereinID, pStammdaten);
    }
    void updateFinanzamt(int pVereinID, const FinanzamtDTO& pFinanzamt);
    void updateVorsizende(int pVereinID, const VorsitzendeDTO& pVorsitzende);
    void updateBerater(int pVereinID, const BeraterDTO& pBerater);

    int getAdresseID(int pVereinID) { return addresses().getID(pVereinID); }
    std::optional<AdresseDTO> getAdresse(int pVereinID, int pAddresseID)
    {
        return addresses().getAdresse(pVereinID, pAddresseID);
    }
    std::vector<AdresseDTO> getAdresseList(int pVereinID) { return addresses().list(pVereinID); }
    void insertAdresse(int pVereinID, const AdresseDTO& pAdresse) { addresses().insert(pVereinID, pAdresse); }
    void insertAdresseList(int pVereinID, std::span<const AdresseDTO> pList) { addresses().insert(pVereinID, pList); }
    void updateAdresse(int pVereinID, const AdresseDTO& pAdresse) { addresses().update(pVereinID, pAdresse); }
    void deleteAdresse(int pVereinID) { addresses().deleteAll(pVereinID); }
    void deleteAdresse(int pVereinID, int pAdresseID) { addresses().deleteByID(pVereinID, pAdresseID); }

    // Writing files. A failure throws and leaves an earlier file of that name as it was.

    /// Throws for an unknown club.
    VereinDatenDTO getVereinDaten(int pVereinID);
    void savetoFile(int pVereinID, const QString& pFileName, const Progress& pProzent = {});
    /// The automatic backup, into the data folder.
    void saveToFile(int pVereinID, const Progress& pProzent = {});
    /// "2013_1_123-45-6_sicherung.xqir"; no two clubs share one.
    static QString sicherungsName(const ClubKey& club);
    /// Whether the data folder can hold every file named after the club year: the automatic backup and the ELSTER
    /// documents.
    static bool fileNamesFit(const ClubKey& club);
    /// The automatic backup of the club year in `dataFolder`, also under the name that earlier versions gave it;
    /// empty when there is none.
    static QString findSicherung(const QString& dataFolder, const ClubKey& club);
    static QString getSicherungsDateiName(const VereinDTO& club);
    /// The club year whose ELSTER document of that kind lies under that path: the only one that could have written it,
    /// under its own name or under the one that earlier versions gave it, or else the one of them whose tax number it
    /// names. Under an earlier name lies also the document of a look-alike number deleted since, so a year that only
    /// that name fits is not the owner of a document that names another tax number. Nothing where it cannot be told.
    std::optional<VereinDTO> ownerOfDocument(const QString& path, const QString& suffix);
    /// The ELSTER document of that kind that an earlier version saved for the club year under the name that it gave,
    /// while it lies there and is the year's; empty otherwise.
    QString earlierDocument(const VereinDTO& club, const QString& suffix);
    /// The journal as CSV. Returns the character set that the file is written in, for the tax auditor's import.
    QString exportToFile(int pVereinID, const QString& pFilename);

    // Reading files of either format. Each returns the message for the user when it refuses the file or fails, and then
    // has changed nothing; on success the text is empty, and the caller reloads the club in work.

    /// Reads the file and tells whether it is a backup of this very club year, and what a restore would replace.
    RestoreCheck checkRestoreFile(int pVereinID, const QString& pFileName);
    /// Restore: the backup of this very club year replaces its data. `pHinweise`, where given, gets what the user is to
    /// be told beside the success: each address that shared its row with another in the file and now has its own.
    QString loadFromFile(int pVereinID, const QString& pFileName, const Progress& pProzent = {},
                         QStringList* pHinweise = nullptr);
    /// Reads the file and tells whether it is the previous year of the club, without taking anything over.
    QString checkUebernameFile(int pVereinID, const QString& pFileName);
    /// Take-over: the backup of the previous year seeds this one. After it, show the TakeOverNotice.
    /// `pBericht`, where given, gets what the take-over set and kept.
    QString uebernameFromFile(int pVereinID, const QString& pFileName, const Progress& pProzent = {},
                              TakeOverReport* pBericht = nullptr);
    /// Where a take-over of this version seeded the year: what the old year of the backup changed since, a line each
    /// (none where nothing changed). Nothing where no record of that take-over exists or the file is refused.
    std::optional<QStringList> changesSinceTakeOver(int pVereinID, const QString& pFileName);
    /// Whether the backup holds money on a financial account or an asset that is not sold, which a take-over brings.
    /// False where it cannot be read.
    bool holdsBalancesOrAssets(const QString& pFileName);
    /// Whether a take-over of this version seeded the year.
    static bool wasTakenOver(int pVereinID);
    /// Where the program holds the year of the backup too: each financial account whose closing balance in the file
    /// differs from the one in the program, a line each. Empty where none differs.
    QString closingBalancesBesideHeldYear(int pVereinID, const QString& pFileName);
    /// Only the names and print flags of the accounts.
    QString uebernameKontenFromFile(int pVereinID, const QString& pFileName, const Progress& pProzent = {});
    /// Import: the backup becomes a club year of its own. `pHinweise` as for the restore.
    QString importFromFile(const QString& pFilename, const Progress& pProzent = {}, QStringList* pHinweise = nullptr);

    /// The name of a tax office, which old files lack. Set by the application; without it the name stays empty.
    TaxOfficeLookup findTaxOffice;

private:
    static VereinDAO& clubs() { return DBXDAOFacotry->getVereinDAO(); }
    static VereinTypeDAO& types() { return DBXDAOFacotry->getVereinTypeDAO(); }
    static AdresseDAO& addresses() { return DBXDAOFacotry->getAdresseDAO(); }
    static StammdatenDAO& masterData() { return DBXDAOFacotry->getStammdatenDAO(); }

    /// The logo and the ELSTER documents that the club year left when it was deleted, once the year is back from its
    /// backup. A club year made anew by hand is another start and begins without them.
    void bringBackFiles(const VereinDTO& club);
    /// Brings a club whose data came from a file of that version up to date.
    void updateVerein(int pVereinID, int pDateiVersion);
    std::optional<VereinDTO> withSubRecords(std::optional<VereinDTO> club);
};
