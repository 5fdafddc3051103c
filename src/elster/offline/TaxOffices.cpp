#include "elster/offline/TaxOffices.h"

#include "elster/bindings/XDB_EricListen.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/xml/Writer.h"

#include <QRegularExpression>

#include <map>

namespace offline {
namespace {

/// Names by number.
using Names = std::map<QString, QString>;

struct Directory {
    Names states;
    std::map<QString, Names> officesByState;
};

Directory readDirectory()
{
    Directory read;
    const QStringList lines = QString(readFile(":/ericapi/finanzaemter.csv")).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.trimmed().split(';');
        read.states[fields[0]] = fields[1];
        read.officesByState[fields[0]][fields[2]] = fields[3];
    }
    return read;
}

const Directory& directory()
{
    static const Directory instance = readDirectory();
    return instance;
}

const Names& officesOf(const QString& state)
{
    const auto found = directory().officesByState.find(state);
    if (found == directory().officesByState.end())
        throw Error("Das Bundesland ist nicht bekannt.");
    return found->second;
}

QByteArray toList(const Names& names, const EricListLayout& layout)
{
    xml::Element root{layout.root};
    for (const auto& [number, name] : names)
        root.add(layout.item).children = {{layout.number, number}, {"Name", name}};
    return xml::serialize(root);
}

} // namespace

QByteArray stateList()
{
    return toList(directory().states, EricStateList);
}

QByteArray officeList(const QString& state)
{
    return toList(officesOf(state), EricOfficeList);
}

QString makeElsterNumber(const QString& numberOnNotice, const QString& state, const QString& office)
{
    if (state.size() != 2 || office.size() != 4 || !office.startsWith(state))
        throw Error("Bitte wählen Sie zuerst das Bundesland und das Finanzamt aus.");
    // A notice begins with the last two or three digits of the office, two of them at times filled up with a 0.
    // The ELSTER form itself is taken too.
    static const QRegularExpression form(R"(\A(?|0?(\d{2})|(\d{3})|(\d{4})0)(\d{8})\z)");
    static const QRegularExpression separators("[ /.-]");
    const auto parts = form.match(QString(numberOnNotice).remove(separators));
    if (!parts.hasMatch())
        throw Error("Die Steuernummer muss wie auf dem Steuerbescheid 10 oder 11 Ziffern haben.");
    if (!office.endsWith(parts.captured(1)))
        throw Error("Die Steuernummer gehört nicht zu dem gewählten Finanzamt.");
    return office + '0' + parts.captured(2);
}

void checkElsterNumber(const QString& number)
{
    static const QRegularExpression form(R"(\A((\d{2})\d{2})0\d{8}\z)");
    const auto parts = form.match(number);
    if (!parts.hasMatch())
        throw Error("Die Steuernummer hat nicht die 13-stellige ELSTER-Form.");
    if (!officesOf(parts.captured(2)).contains(parts.captured(1)))
        throw Error("Das Finanzamt ist nicht bekannt.");
}

} // namespace offline
