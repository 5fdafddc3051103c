// Reads the backup files of older programs: blocks of text, each after its length as 32 bits, low byte first.

#include "db/DAOFactory_DBX.h"
#include "domain/DTOA_Konto.h"
#include "domain/DTOA_Stammdaten.h"
#include "domain/DTOA_Verein.h"
#include "domain/FieldTable.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/GermanFormat.h"
#include "platform/xml/Reader.h"
#include "platform/xml/Writer.h"
#include "rules/backup/BackupFile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>

namespace {

/// Files after this version end with the club as an XML document.
constexpr int LastVersionWithoutXml = 13;

class Blocks {
public:
    explicit Blocks(QByteArray content) : content(std::move(content)) {}

    QByteArray bytes() { return take(qFromLittleEndian<quint32>(take(sizeof(quint32)).constData())); }

    /// The lines of a block that holds no more than `most`; `record` names it.
    QStringList lines(const char* record, qsizetype most)
    {
        const QStringList read = lines();
        if (read.size() > most)
            throw Error(QString("Die Sicherung ist beschädigt. Der Block %1 hat %2 Zeilen statt %3.")
                            .arg(record)
                            .arg(read.size())
                            .arg(most));
        return read;
    }

    /// Bytes after the last block are none that the program wrote, and would be passed by.
    void refuseRest() const
    {
        if (position < content.size())
            throw Error(QString("Die Sicherung ist beschädigt. Nach dem letzten Block folgen noch %1 Bytes.")
                            .arg(content.size() - position));
    }

    QStringList lines()
    {
        static const QRegularExpression lineEnd("\r\n|\r|\n");
        const QByteArray block = bytes();
        const auto marked = QStringConverter::encodingForData(block);
        const QString text = marked ? QStringDecoder(*marked)(block) : decodeText(block, Encoding::Windows1252);
        // As the backup will write them, so that the books and their backup agree.
        return xml::asWritten(text).split(lineEnd, Qt::SkipEmptyParts);
    }

private:
    QByteArray take(qsizetype count)
    {
        if (count > content.size() - position)
            throw Error("Die Datei ist unvollständig oder keine Sicherung eines Vereins.");
        return content.sliced(std::exchange(position, position + count), count);
    }

    QByteArray content;
    qsizetype position = 0;
};

QString lineOf(const char* record, qsizetype index)
{
    return QString("%1 in Zeile %2").arg(record).arg(index + 1);
}

/// `place` names the text: "Verein in Zeile 1, Feld 6 (RegisterJahr)".
int wholeNumber(const QString& text, const QString& place)
{
    if (const auto number = parseInteger(text))
        return *number;
    throw Error(QString("Die Sicherung ist beschädigt. %1: \"%2\" ist keine ganze Zahl.").arg(place, text.left(40)));
}

void readClub(const QStringList& lines, VereinDatenDTO& data, fields::UnreadTexts& unread)
{
    enum { Name = 1, NumberHead = 2, Year = 5, NumberTail = 6, Type = 7, NumberMiddle = 8, Pieces };
    const QString club0 = lineOf("Verein", 0);
    QStringList record;
    readRecord(unread, club0, [&] { record = fields::recordPieces(lines.value(0)); });
    if (record.size() != Pieces)
        throw Error(QString("Die Sicherung ist beschädigt. %1: Der Datensatz hat %2 Felder statt %3.")
                        .arg(club0)
                        .arg(record.size())
                        .arg(int(Pieces)));
    data.DateiVersion = wholeNumber(lines.value(1), lineOf("Verein", 1) + " (DateiVersion)");
    data.Version = lines.value(2);

    VereinDTO& club = data.Verein;
    club.RegisterJahr = wholeNumber(record[Year], club0 + ", Feld 6 (RegisterJahr)");
    refuseYear(club);
    club.VereinType.ID = wholeNumber(record[Type], club0 + ", Feld 8 (VereinType)");
    club.ID = wholeNumber(record[Year].right(2) + record[Type] + record[NumberMiddle] + record[NumberTail],
                          club0 + ", ID aus Jahr, Art und Nummer");
    club.Name = record[Name];
    club.Nummer = record[NumberHead] + '-' + record[NumberMiddle] + '-' + record[NumberTail];
    club.VereinType = DBXDAOFacotry->getVereinTypeDAO().getVereinTypeDTO(club.VereinType.ID).value_or(club.VereinType);
}

/// These files name a plan's cost centre by its ID, and hold only the plan of the following year.
void readPlans(const QStringList& lines, VereinDatenDTO& data, fields::UnreadTexts& unread)
{
    const int nextYear = data.Verein.RegisterJahr + 1;
    Keys keys;
    // Lines that give no plan are dropped.
    std::vector<qsizetype> lineOfPlan;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        std::optional<PlanungDTO> plan;
        readRecord(unread, lineOf("Planung", index),
                   [&] { plan = PlanungDTOA::toPlanungDTO(data.Verein.ID, lines[index], nextYear); });
        if (!plan)
            continue;
        if (const auto centre =
                std::ranges::find(data.KostenstelleList, plan->KostenstelleNummer, &KostenstelleDTO::ID);
            centre != data.KostenstelleList.end()) {
            plan->KostenstelleNummer = centre->Nummer;
            data.PlanungList.push_back(*plan);
            lineOfPlan.push_back(index);
            keys.addLast(data.PlanungList, [&](qsizetype at) { return lineOf("Planung", lineOfPlan[at]); });
        }
    }
}

void readMasterData(const QString& record, VereinDatenDTO& data, fields::UnreadTexts& unread)
{
    VereinDTO& club = data.Verein;
    readRecord(unread, lineOf("Stammdaten", 0), [&] {
        club.Stammdaten = StammdatenDTOA::toStammdatenDTO(club.ID, record);
        if (data.DateiVersion <= LastVersionWithoutXml) {
            club.Vorsetzende = VorsitzendeDTOA::toVorsitzendeDTO(club.ID, record);
            club.Finanzamt = FinanzamtDTOA::toFinanzamtDTO(club.ID, record);
            club.Adresse = AdresseDTOA::toAdresseDTO(club.ID, record, AdresseDTOA::Art::Club);
        }
    });
}

void readDonors(const QStringList& lines, VereinDatenDTO& data, fields::UnreadTexts& unread)
{
    Keys keys;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        readRecord(unread, lineOf("Spender", index), [&] {
            SpenderDTO donor = SpenderDTOA::toSpenderDTO(data.Verein.ID, line);
            // The donor's address is numbered after the donor, behind the club's own; it must not take one of them.
            if (donor.ID < 1)
                throw Error(QString("Feld 1 (ID) ist %1, Spender sind ab 1 nummeriert.").arg(donor.ID));
            AdresseDTO address = AdresseDTOA::toAdresseDTO(data.Verein.ID, line, AdresseDTOA::Art::Donor);
            address.VereinID = data.Verein.ID;
            donor.AdresseID = address.ID;
            data.AdresseList.push_back(address);
            data.SpenderList.push_back(donor);
        });
        keys.addLast(data.SpenderList, [&](qsizetype at) { return lineOf("Spender", at); });
    }
}

void readParties(const QByteArray& document, VereinDatenDTO& data, const TaxOfficeLookup& findTaxOffice,
                 fields::UnreadTexts& unread)
{
    VereinDTO written;
    readRecord(unread, "Verein", [&] { written = VereinDTOA::toVereinDTO(xml::parse(document), data.DateiVersion); });
    VereinDTO& club = data.Verein;
    club.Finanzamt = written.Finanzamt;
    club.Finanzamt.Bezeichnung =
        findTaxOffice ? findTaxOffice(written.Finanzamt.LandNummer, written.Finanzamt.Nummer) : QString();
    // In these files the address beside the club is that of its tax office.
    club.Finanzamt.Adresse = written.Adresse;
    club.Stammdaten.ElsterSteuerNummer = written.Stammdaten.ElsterSteuerNummer;
    club.Vorsetzende = written.Vorsetzende;
    club.Berater = written.Berater;
}

} // namespace

VereinDatenDTO readOldBackup(const QString& path, const TaxOfficeLookup& findTaxOffice)
{
    Blocks blocks(readFile(path));
    VereinDatenDTO data;
    fields::UnreadTexts unread;
    const auto readList = [&]<class Entity>(const char* record, std::vector<Entity>& list,
                                            Entity (*fromRecord)(int, const QString&)) {
        const QStringList lines = blocks.lines();
        Keys keys;
        for (qsizetype index = 0; index < lines.size(); ++index) {
            readRecord(unread, lineOf(record, index),
                       [&] { list.push_back(fromRecord(data.Verein.ID, lines[index])); });
            keys.addLast(list, [&](qsizetype at) { return lineOf(record, at); });
        }
    };

    // The club's record, its data version and the program version.
    readClub(blocks.lines("Verein", 3), data, unread);
    readList("Abrechnung", data.AbrechnungList, AbrechnungDTOA::toAbrechnungDTO);
    readList("Buchung", data.BuchungList, BuchungDTOA::toBuchungDTO);
    readList("Inventar", data.InventarList, InventarDTOA::toInventarDTO);
    // Their records do not mark an account that the club named itself, so the chart keeps the names it has.
    readList("Konto", data.KontoList, KontoDTOA::toKontoDTO);
    readList("Kostenstelle", data.KostenstelleList, KostenstelleDTOA::toKostenstelleDTO);
    readPlans(blocks.lines(), data, unread);
    readList("SpendQuittung", data.SpendQuittungList, SpendQuittungDTOA::toSpendQuittungDTO);
    readMasterData(blocks.lines("Stammdaten", 1).value(0), data, unread);
    readList("InventarKonto", data.InventarKontoList, InventarKontoDTOA::toInventarKontoDTO);
    readDonors(blocks.lines(), data, unread);
    if (data.DateiVersion > LastVersionWithoutXml)
        readParties(blocks.bytes(), data, findTaxOffice, unread);
    blocks.refuseRest();

    data.Verein.giveFixedIDs();
    const VereinDTO& club = data.Verein;
    data.AdresseList.insert(data.AdresseList.begin(),
                            {club.Adresse, club.Finanzamt.Adresse, club.Berater.Adresse, club.Vorsetzende.Adresse});
    // Whatever version the file claims, it has no EÜR that could replace the club's.
    data.DateiVersion = std::min(data.DateiVersion, VereinDatenDTO::LastVersionWithoutEuer);
    return data;
}
