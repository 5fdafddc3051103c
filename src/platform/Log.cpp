#include "platform/Log.h"

#include <QFileInfo>

#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/propertyconfigurator.h>

#include <clocale>

namespace {

bool configured = false;

void write(log4cxx::LevelPtr (*level)(), const QString& text)
{
    // Wide strings reach the library unchanged; narrow ones would pass through the locale.
    if (configured)
        log4cxx::Logger::getRootLogger()->log(level(), text.toStdWString());
}

} // namespace

void Log::configure(const QString& propertiesFile)
{
    const QFileInfo file(propertiesFile);
    if (!file.isFile())
        return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
    qputenv("VORTA_LOG_DIR", file.absolutePath().toUtf8());
    log4cxx::PropertyConfigurator::configure(log4cxx::File(file.absoluteFilePath().toStdWString()));
    configured = true;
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
