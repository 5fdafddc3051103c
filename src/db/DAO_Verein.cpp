/*
 * Reads and writes club years and their master data. A club has its own generators, one per entry
 * of TablesWithGenerator: insertVerein creates them, skipNumbersDrawnBefore then raises them, and
 * deleteVerein drops them after saving their highest numbers in VERGEBENE_NUMMERN. That table is
 * keyed by number, type and year instead of the ID, so a club year that returns under another ID
 * is still recognised. The certificate's PIN goes to the secret store through callbacks that run
 * after the commit.
 */
#include "db/DAO_Verein.h"

#include "domain/DTOA_Stammdaten.h"
#include "domain/DTOA_Verein.h"
#include "domain/DTO_EUERKonto.h"
#include "platform/SecretStore.h"

namespace {

const QString DrawnBefore = "SELECT LETZTE FROM VERGEBENE_NUMMERN WHERE VEREIN_NUMMER = ? AND VEREIN_TYPE_ID = ? AND "
                            "REGISTER_JAHR = ? AND TABELLE = ?";

// A table added here gets its generator only for clubs inserted from then on. Existing clubs get
// theirs from updateGenerators in SchemaUpdate.cpp, if a script names the table.
constexpr const char* TablesWithGenerator[] = {
    "ADRESSE",      "FINANZAMT", "ABRECHNUNG",     "BUCHUNG", "INVENTAR",    "INVENTAR_KONTO", "KONTO",
    "KOSTENSTELLE", "PLANUNG",   "SPEND_QUITTUNG", "SPENDER", "VORSITZENDE", "STAMMDATEN",     "BERATER"};

VereinTypeDTO toVereinTypeDTO(const Row& row)
{
    return {row.integer("ID"), row.text("BEZEICHNUNG")};
}

template <class T>
std::optional<T> firstOf(const std::vector<T>& items)
{
    return items.empty() ? std::nullopt : std::optional(items.front());
}

/// Club IDs repeat across installations, which share the user's secret store.
QString pinKey(int pVereinID)
{
    return QString("Zertifikat-PIN %1 %2").arg(pVereinID).arg(gProgrammPfad);
}

/// The secret store cannot roll back, so it follows the master data only once they are committed.
void rememberPin(sql::Connection& db, int pVereinID, const StammdatenDTO& stammdaten)
{
    // If the PIN is to be remembered but the field is empty, neither branch applies and the PIN
    // stored earlier stays. The lambdas hold copies of key and PIN because they can run after the
    // arguments are gone.
    if (stammdaten.IsZertifikatPinSpeihert != 1)
        db.afterCommit([key = pinKey(pVereinID)] { SecretStore::remove(key); });
    else if (!stammdaten.ElsterZertifikatPasswort.isEmpty())
        db.afterCommit(
            [key = pinKey(pVereinID), pin = stammdaten.ElsterZertifikatPasswort] { SecretStore::write(key, pin); });
}

} // namespace

std::optional<VereinTypeDTO> VereinTypeDAO::getVereinTypeDTO(int pID) const
{
    return firstOf(db.list("SELECT * FROM VEREIN_TYPE WHERE ID = ?", {pID}, toVereinTypeDTO));
}

std::vector<VereinTypeDTO> VereinTypeDAO::getVereinTypeList() const
{
    return db.list("SELECT * FROM VEREIN_TYPE ORDER BY ID", {}, toVereinTypeDTO);
}

void VereinDAO::insertVerein(const VereinDTO& pVerein)
{
    if (pVerein.ID <= 0 || pVerein.ID == defaultAssignmentsID(ProgramYear))
        throw Error(QString("%1 ist als Kennung eines Vereins nicht möglich.").arg(pVerein.ID));

    // In Firebird CREATE GENERATOR belongs to the transaction, so a failure halfway leaves neither
    // a club row nor some of its generators behind.
    sql::Transaction transaction(db);
    CollectedRow row;
    VereinDTOA::toVereinEO(pVerein, row);
    db.execute(sql::insertStatement("VEREIN", row.names()), row.values);
    for (const char* table : TablesWithGenerator)
        db.execute("CREATE GENERATOR " + generatorName(table, pVerein.ID));
    transaction.commit();
}

void VereinDAO::skipNumbersDrawnBefore(const VereinDTO& pVerein)
{
    for (const char* table : TablesWithGenerator) {
        const qint64 drawn =
            db.scalar(DrawnBefore, {pVerein.Nummer, pVerein.VereinType.ID, pVerein.RegisterJahr, QString(table)})
                .toInt64();
        // GEN_ID adds its second argument, so the generator moves by the gap to the recorded
        // number and never backwards: with 120 recorded, a generator at 45 moves by 75 to 120, and
        // one at 130 moves by 0.
        if (drawn > 0)
            db.scalar(QString("SELECT GEN_ID(%1, MAXVALUE(CAST(? AS BIGINT) - GEN_ID(%1, 0), 0)) FROM RDB$DATABASE")
                          .arg(generatorName(table, pVerein.ID)),
                      {drawn});
    }
}

void VereinDAO::updateVerein(const VereinDTO& pVerein)
{
    CollectedRow row;
    VereinDTOA::toVereinEO(pVerein, row);
    // The ID comes last because its placeholder stands in the WHERE clause, behind those of the
    // columns that are set.
    row.values.push_back(pVerein.ID);
    db.execute(sql::updateStatement("VEREIN", row.names(), {"ID"}), row.values);
}

void VereinDAO::deleteVerein(int pID)
{
    sql::Transaction transaction(db);
    // Read before the row goes, since number, type and year form the key under which the drawn
    // numbers are kept.
    const auto club = getVereinDTO(pID);
    if (club && db.execute("DELETE FROM VEREIN WHERE ID = ?", {pID}) > 0) {
        for (const char* table : TablesWithGenerator) {
            const QString generator = generatorName(table, pID);
            if (!db.hasGenerator(generator))
                continue;
            // The highest number drawn outlives the generator, for when the year comes back from a backup.
            sql::Params key{club->Nummer, club->VereinType.ID, club->RegisterJahr, QString(table)};
            // The number recorded earlier can be the higher one, if this club year was inserted
            // again without its generators being raised. With 90 recorded and the generator at 12,
            // 90 stays.
            const qint64 drawn = std::max(db.scalar("SELECT GEN_ID(" + generator + ", 0) FROM RDB$DATABASE").toInt64(),
                                          db.scalar(DrawnBefore, key).toInt64());
            key.push_back(drawn);
            db.execute("UPDATE OR INSERT INTO VERGEBENE_NUMMERN (VEREIN_NUMMER, VEREIN_TYPE_ID, REGISTER_JAHR, "
                       "TABELLE, LETZTE) VALUES (?, ?, ?, ?, ?)",
                       key);
            db.execute("DROP GENERATOR " + generator);
        }
    }
    transaction.commit();
}

bool VereinDAO::wasDeletedBefore(const VereinDTO& pVerein) const
{
    // deleteVerein writes one row per generator that it drops, so the count is one of tables; it
    // matters only whether there are any.
    return db.scalar("SELECT COUNT(*) FROM VERGEBENE_NUMMERN WHERE VEREIN_NUMMER = ? AND VEREIN_TYPE_ID = ? AND "
                     "REGISTER_JAHR = ?",
                     {pVerein.Nummer, pVerein.VereinType.ID, pVerein.RegisterJahr})
               .toInt()
           > 0;
}

int VereinDAO::getID()
{
    for (;;) {
        // GEN_ID works outside transaction control, so a number that is skipped here or lost to a
        // rollback does not come again.
        const int id = db.scalar("SELECT GEN_ID(SEQ_VEREIN, 1) FROM RDB$DATABASE").toInt();
        if (id != defaultAssignmentsID(ProgramYear) && !getVereinDTO(id))
            return id;
    }
}

std::vector<VereinDTO> VereinDAO::list(const QString& condition, const sql::Params& params) const
{
    return db.list("SELECT * FROM VEREIN WHERE " + condition + " ORDER BY REGISTER_JAHR, NAME, ID", params,
                   [this](const Row& row) {
                       VereinDTO club = VereinDTOA::toVereinDTO(row);
                       // Where a lookup finds nothing, value_or keeps the object that came from
                       // the row, so the club still carries the ID that was looked up.
                       club.VereinType =
                           VereinTypeDAO(db).getVereinTypeDTO(club.VereinType.ID).value_or(club.VereinType);
                       club.Adresse = AdresseDAO(db).getAdresse(club.ID, club.Adresse.ID).value_or(club.Adresse);
                       return club;
                   });
}

std::optional<VereinDTO> VereinDAO::getVereinDTO(const QString& pVereinNummer, int pVereinTypeID, int pRegJahr) const
{
    return firstOf(
        list("NUMMER = ? AND VEREIN_TYPE_ID = ? AND REGISTER_JAHR = ?", {pVereinNummer, pVereinTypeID, pRegJahr}));
}

std::optional<VereinDTO> VereinDAO::getVereinDTO(int pID) const
{
    return firstOf(list("ID = ?", {pID}));
}

std::vector<int> VereinDAO::getVereinJahrList(const QString& pVereinNummer, int pVereinType) const
{
    return db.list("SELECT REGISTER_JAHR FROM VEREIN WHERE NUMMER = ? AND VEREIN_TYPE_ID = ? ORDER BY 1",
                   {pVereinNummer, pVereinType}, [](const Row& row) { return row.integer("REGISTER_JAHR"); });
}

StammdatenDAO::StammdatenDAO(sql::Connection& db)
    : Table(db, "STAMMDATEN", StammdatenDTOA::toStammdatenDTO, StammdatenDTOA::toStammdatenEO)
{
}

void StammdatenDAO::insertStammDaten(int pVereinID, const StammdatenDTO& pStammdaten)
{
    insert(pVereinID, pStammdaten);
    rememberPin(db, pVereinID, pStammdaten);
}

void StammdatenDAO::updateStammDaten(int pVereinID, const StammdatenDTO& pStammdaten)
{
    update(pVereinID, pStammdaten);
    rememberPin(db, pVereinID, pStammdaten);
}

void StammdatenDAO::deleteStammDaten(int pVereinID)
{
    deleteAll(pVereinID);
    db.afterCommit([key = pinKey(pVereinID)] { SecretStore::remove(key); });
}

std::optional<StammdatenDTO> StammdatenDAO::getStammdaten(int pVereinID, int pID) const
{
    auto stammdaten = get(pVereinID, pID);
    // A PIN that came with the row takes precedence. The secret store is asked only if there is
    // none and the flag is 1, the same flag under which rememberPin stores it.
    if (stammdaten && stammdaten->ElsterZertifikatPasswort.isEmpty() && stammdaten->IsZertifikatPinSpeihert == 1)
        stammdaten->ElsterZertifikatPasswort = SecretStore::read(pinKey(pVereinID));
    return stammdaten;
}
