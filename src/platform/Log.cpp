#include "platform/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTimer>

#include <log4cxx/fileappender.h>
#include <log4cxx/helpers/fileinputstream.h>
#include <log4cxx/helpers/properties.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/propertyconfigurator.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <functional>
#include <map>
#include <unistd.h>

namespace {

using log4cxx::helpers::Properties;

bool configured = false;
const QString LibraryPrefix = "log4cxx: ";
/// Real settings are a page or two; reading 2 MB of them keeps the program from its window for most of a minute.
constexpr qint64 LargestSettings = 64 * 1024;

QString settingsFile;
std::atomic<bool> failureNoticed = false;
std::function<void(const QString&)> writeFailureNotice;

QString fromLog(const log4cxx::LogString& text)
{
    return QString::fromStdString(text);
}

QStringList logFiles()
{
    QStringList files;
    for (const log4cxx::AppenderPtr& appender : log4cxx::Logger::getRootLogger()->getAllAppenders()) {
        if (const auto file = std::dynamic_pointer_cast<log4cxx::FileAppender>(appender))
            files << fromLog(file->getFile());
    }
    return files;
}

/// Tells the user, once, that the library threw because its file cannot take a line. The line is lost, the caller
/// goes on.
void noticeWriteFailure(const std::exception& error)
{
    if (failureNoticed.exchange(true) || !writeFailureNotice)
        return;
    // The library wraps the system's words: "IO Exception : status code = 28(No space left on device)".
    QString reason = QString::fromLocal8Bit(error.what());
    if (const QRegularExpressionMatch words = QRegularExpression(R"(\(([^()]+)\)$)").match(reason); words.hasMatch())
        reason = words.captured(1);
    QString files;
    try {
        files = logFiles().join('\r');
    } catch (const std::exception&) {
    }
    const QString text =
        QString("Das Programm kann sein Protokoll nicht schreiben:\r%1\r%2\r\r"
                "Es arbeitet weiter, aber seine Protokollzeilen gehen verloren, solange das so bleibt. "
                "Schaffen Sie Platz auf dem Datenträger oder ändern Sie die Protokolleinstellungen "
                "in\r%3")
            .arg(files, reason, settingsFile);
    QTimer::singleShot(0, QCoreApplication::instance(), [text] { writeFailureNotice(text); });
}

void write(log4cxx::LevelPtr (*level)(), const QString& text)
{
    if (!configured)
        return;
    try {
        // Wide strings reach the library unchanged; narrow ones would pass through the locale.
        log4cxx::Logger::getRootLogger()->log(level(), text.toStdWString());
    } catch (const std::exception& error) {
        noticeWriteFailure(error);
    }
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
/// references in what it put in. A name that leads back to itself recurses until the stack overflows, and names that
/// refer to others twice over grow the text without bound, so such a file must never reach it. Returns what is wrong,
/// or nothing.
QString expansionProblem(const Properties& properties)
{
    // Far above any path or pattern, far below what takes the library long to build.
    constexpr qint64 Longest = 64 * 1024;
    std::map<QString, qint64> lengthOf;
    QStringList path;
    QString problem;
    std::function<qint64(const QString&)> expandedLength = [&](const QString& value) -> qint64 {
        qint64 length = value.size();
        for (const QString& name : referencesIn(value)) {
            if (!problem.isEmpty())
                return 0;
            if (path.contains(name)) {
                problem = QString("Die Variable \"%1\" verweist auf sich selbst.").arg(name);
                return 0;
            }
            if (!lengthOf.contains(name)) {
                QString replacement = qEnvironmentVariable(name.toLocal8Bit().constData());
                if (replacement.isEmpty())
                    replacement = fromLog(properties.getProperty(name.toStdString()));
                path << name;
                lengthOf[name] = expandedLength(replacement);
                path.removeLast();
                if (problem.isEmpty() && lengthOf[name] > Longest)
                    problem = QString("Die Variable \"%1\" wird eingesetzt länger als %2 Zeichen.")
                                  .arg(name, QString::number(Longest));
            }
            length += lengthOf[name] - name.size() - 3;
        }
        return std::min(length, Longest + 1);
    };
    for (const log4cxx::LogString& key : properties.propertyNames()) {
        expandedLength(fromLog(properties.getProperty(key)));
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

/// What the library writes to the standard error while `work` runs: it reports there, and only there, what it cannot
/// use, and goes on without it.
QString complaintsDuring(const std::function<void()>& work)
{
    QTemporaryFile capture;
    const int saved = dup(STDERR_FILENO);
    if (!capture.open() || saved < 0) {
        work();
        return {};
    }
    std::fflush(stderr);
    dup2(capture.handle(), STDERR_FILENO);
    {
        const auto restore = qScopeGuard([&] {
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
        });
        work();
    }
    capture.seek(0);
    QStringList complaints;
    for (const QByteArray& line : capture.readAll().split('\n')) {
        if (const QString text = QString::fromLocal8Bit(line).trimmed(); !text.isEmpty())
            complaints << text.mid(text.startsWith(LibraryPrefix) ? LibraryPrefix.size() : 0);
    }
    return complaints.join(' ');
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
    settingsFile = file.absoluteFilePath();
    failureNoticed = false;

    QString problem;
    if (file.size() > LargestSettings) {
        problem = QString("Die Datei ist mit %1 Bytes größer als die %2 Bytes, die Einstellungen je brauchen.")
                      .arg(file.size())
                      .arg(LargestSettings);
    } else {
        try {
            Properties properties;
            properties.load(std::make_shared<log4cxx::helpers::FileInputStream>(
                log4cxx::File(file.absoluteFilePath().toStdWString())));
            problem = expansionProblem(properties);
            if (problem.isEmpty()) {
                // Its own tracing would read as complaints.
                for (const char* key : {"log4j.debug", "log4j.configDebug"})
                    properties.setProperty(key, "false");
                problem = complaintsDuring([&] { log4cxx::PropertyConfigurator::configure(properties); });
            }
            const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
            if (problem.isEmpty() && root->getAllAppenders().empty()
                && root->getLevel()->toInt() != log4cxx::Level::OFF_INT)
                problem = "Sie nennen kein Ziel für das Protokoll (log4j.rootLogger).";
        } catch (const std::exception& error) {
            problem = QString::fromLocal8Bit(error.what());
        }
    }
    configured = true;
    if (problem.isEmpty())
        return {};

    const QString plainLog = file.absoluteDir().filePath("vorta.log");
    try {
        log4cxx::LogManager::resetConfiguration();
        configurePlainLog(plainLog);
    } catch (const std::exception& error) {
        noticeWriteFailure(error);
    }
    const QString message = QString("Die Protokolleinstellungen in der Datei\r%1\rsind fehlerhaft. %2\r\r"
                                    "Bis sie berichtigt sind, schreibt das Programm ein einfaches Protokoll in\r%3")
                                .arg(file.absoluteFilePath(), problem, plainLog);
    Log::error(QString(message).replace("\r\r", " ").replace('\r', ' '));
    return message;
}

void Log::shutdown()
{
    if (!std::exchange(configured, false))
        return;
    try {
        // Closing writes what a buffered appender still holds.
        log4cxx::LogManager::resetConfiguration();
    } catch (const std::exception&) {
    }
}

void Log::setWriteFailureNotice(std::function<void(const QString&)> show)
{
    writeFailureNotice = std::move(show);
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
