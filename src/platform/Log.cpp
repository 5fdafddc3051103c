#include "platform/Log.h"

#include <QFileInfo>
#include <QSet>

#include <log4cxx/helpers/fileinputstream.h>
#include <log4cxx/helpers/properties.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/propertyconfigurator.h>

#include <clocale>
#include <functional>

namespace {

using log4cxx::helpers::Properties;

bool configured = false;

void write(log4cxx::LevelPtr (*level)(), const QString& text)
{
    // Wide strings reach the library unchanged; narrow ones would pass through the locale.
    if (configured)
        log4cxx::Logger::getRootLogger()->log(level(), text.toStdWString());
}

QString fromLog(const log4cxx::LogString& text)
{
    return QString::fromStdString(text);
}

/// The names that a value refers to as ${name}.
QStringList referencesIn(const QString& value)
{
    QStringList names;
    for (qsizetype start = value.indexOf("${"); start >= 0; start = value.indexOf("${", start + 2)) {
        const qsizetype end = value.indexOf('}', start + 2);
        if (end < 0)
            break;
        names << value.mid(start + 2, end - start - 2);
    }
    return names;
}

/// The library replaces ${name} by the environment variable or else the property of that name, and then the
/// references in what it put in. A name that leads back to itself recurses until the stack overflows, so such a file
/// must never reach it. Returns the first name that does, or nothing.
QString selfReference(const Properties& properties)
{
    QSet<QString> done;
    QStringList path;
    std::function<QString(const QString&)> follow = [&](const QString& value) -> QString {
        for (const QString& name : referencesIn(value)) {
            if (path.contains(name))
                return name;
            if (done.contains(name))
                continue;
            QString replacement = qEnvironmentVariable(name.toLocal8Bit().constData());
            if (replacement.isEmpty())
                replacement = fromLog(properties.getProperty(name.toStdString()));
            path << name;
            if (QString found = follow(replacement); !found.isEmpty())
                return found;
            path.removeLast();
            done << name;
        }
        return {};
    };
    for (const log4cxx::LogString& key : properties.propertyNames()) {
        if (QString found = follow(fromLog(properties.getProperty(key))); !found.isEmpty())
            return found;
    }
    return {};
}

/// A log of the program's own: everything from INFO up into one file.
void configurePlainLog(const QString& file)
{
    Properties plain;
    const auto set = [&](const char* key, const QString& value) { plain.setProperty(key, value.toStdString()); };
    set("log4j.rootLogger", "INFO, file");
    set("log4j.appender.file", "org.apache.log4j.FileAppender");
    set("log4j.appender.file.File", file);
    set("log4j.appender.file.Encoding", "UTF-8");
    set("log4j.appender.file.layout", "org.apache.log4j.PatternLayout");
    set("log4j.appender.file.layout.ConversionPattern", "%d{yyyy-MM-dd HH:mm:ss.SSS} %-5p %m%n");
    log4cxx::PropertyConfigurator::configure(plain);
}

} // namespace

QString Log::configure(const QString& propertiesFile)
{
    const QFileInfo file(propertiesFile);
    if (!file.isFile())
        return {};
    std::setlocale(LC_CTYPE, "C.UTF-8");
    qputenv("VORTA_LOG_DIR", file.absolutePath().toUtf8());

    QString problem;
    try {
        Properties properties;
        properties.load(
            std::make_shared<log4cxx::helpers::FileInputStream>(log4cxx::File(file.absoluteFilePath().toStdWString())));
        if (const QString name = selfReference(properties); !name.isEmpty())
            problem = QString("Die Variable \"%1\" verweist auf sich selbst.").arg(name);
        else
            log4cxx::PropertyConfigurator::configure(properties);
    } catch (const std::exception& error) {
        problem = QString::fromLocal8Bit(error.what());
    }
    configured = true;
    if (problem.isEmpty())
        return {};

    const QString plainLog = file.absoluteDir().filePath("vorta.log");
    log4cxx::LogManager::resetConfiguration();
    configurePlainLog(plainLog);
    const QString message = QString("Die Protokolleinstellungen in der Datei\r%1\rsind fehlerhaft. %2\r\r"
                                    "Bis sie berichtigt sind, schreibt das Programm ein einfaches Protokoll in\r%3")
                                .arg(file.absoluteFilePath(), problem, plainLog);
    Log::error(QString(message).replace("\r\r", " ").replace('\r', ' '));
    return message;
}

void Log::shutdown()
{
    if (std::exchange(configured, false))
        log4cxx::LogManager::resetConfiguration();
}

void Log::debug(const QString& text)
{
    write(log4cxx::Level::getDebug, text);
}

void Log::info(const QString& text)
{
    write(log4cxx::Level::getInfo, text);
}

void Log::error(const QString& text)
{
    write(log4cxx::Level::getError, text);
}

void Log::fatal(const QString& text)
{
    write(log4cxx::Level::getFatal, text);
}
