/*
 * Checks how files are replaced, how INI files and XML keep their content, and how logging is set
 * up from a properties file. Tests that need files create them in a ProgramFolder of their own,
 * and expected errors are compared by their text, which failureOf() returns. The log tests share
 * one global logger, so each setup is followed by Log::shutdown() before the next one.
 */
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/xml/Reader.h"
#include "platform/xml/Writer.h"
#include "support/ProgramFolder.h"

#include <random>
#include <sys/resource.h>

TEST(Files, AFailedWriteLeavesTheOldFile)
{
    const ProgramFolder folder;
    const QString path = folder.path("data/a.txt");
    replaceFile(path, "old");
    // Fails after part of the content is out, so the old file survives only if it is left alone
    // until the callback has returned.
    const auto writeHalf = [](QIODevice& file) {
        file.write("half");
        throw Error("stop");
    };
    EXPECT_THROW(replaceFile(path, writeHalf), Error);
    EXPECT_EQ(readFile(path), "old");
    // No temporary file may be left beside the old one either.
    EXPECT_THAT(QDir(folder.path("data")).entryList(QDir::Files), ElementsAre("a.txt"));
    EXPECT_THAT(failureOf([&] { replaceFile(folder.path("none/a.txt"), "x"); }), HasText("none/a.txt"));
    // One character more than the 255 bytes that common Linux file systems allow for a name.
    const QString tooLong = folder.path("data/" + QString(256, 'x'));
    EXPECT_EQ(failureOf([&] { replaceFile(tooLong, "x"); }),
              QString("Die Datei %1 kann nicht geschrieben werden: Der Name der Datei ist länger, als das System "
                      "erlaubt.")
                  .arg(tooLong));
}

TEST(Files, AWriteBeyondTheFileSizeLimitFailsAndSaysWhy)
{
    const ProgramFolder folder;
    const QString path = folder.path("data/a.txt");
    replaceFile(path, "old");
    // Twice the limit set below. It is written once in one piece and once through an XML writer,
    // whose errors have to reach the caller as well.
    const QByteArray content(20'000, 'x');
    const std::function<void()> writes[] = {
        [&] { replaceFile(path, content); },
        [&] {
            replaceFile(path, [&](QIODevice& file) {
                xml::Writer writer(file);
                writer.write({.name = "a", .text = content});
                writer.finish();
            });
        },
    };
    rlimit unlimited;
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Lowers just the soft limit. The hard limit stays, because a process without privileges could
    // not raise it again.
    const rlimit limited{10'000, unlimited.rlim_max};
    // By default the system ends a process that writes beyond the limit with SIGXFSZ. With the
    // signal ignored, the write returns an error that can be reported.
    ignoreFileSizeSignal();
    for (const auto& write : writes) {
        setrlimit(RLIMIT_FSIZE, &limited);
        const QString failure = failureOf(write);
        // Lifted before the expectations run, so that the limit covers the tested write and not
        // the output of the test program.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_EQ(failure, QString("Die Datei %1 kann nicht geschrieben werden: Die Datei würde größer, als das System "
                                   "erlaubt.")
                               .arg(path));
        EXPECT_EQ(readFile(path), "old");
    }
}

TEST(IniFile, KeepsOrderAndWhatItDoesNotKnow)
{
    const ProgramFolder folder;
    const QString path = folder.path("a.INI");
    // The byte fc is "ü" in Latin-1. The value holds a second equals sign, so the line has to be
    // split at the first one.
    replaceFile(path, "; note\r\n[verein]\r\nName = Gr\xfcn=1\r\nFremd=x\r\n\r\n[B]\r\nFlag=-1\r\n");

    IniFile ini(path);
    // Section and key are found whatever their case: the file has "verein" and "Name".
    EXPECT_EQ(ini.readString("Verein", "name"), "Grün=1");
    // "x" is not a number, so the default comes back.
    EXPECT_EQ(ini.readInteger("Verein", "Fremd", 7), 7);
    EXPECT_TRUE(ini.readBool("B", "Flag", false));

    ini.writeInteger("Verein", "Jahr", 2013);
    // A line break inside a value would start a new line in the file, here a second section [B].
    // It is written as a space.
    ini.writeString("Verein", "Name", "a\n[B]");
    ini.writeBool("C", "Neu", true);
    ini.save();
    // Known keys are changed in place, and a new key goes behind the last entry of its section,
    // ahead of the blank line. A new section goes to the end. The comment and the unknown key
    // stay, while line ends become plain newlines.
    EXPECT_EQ(readFile(path), "; note\n[verein]\nName=a [B]\nFremd=x\nJahr=2013\n\n[B]\nFlag=-1\n[C]\nNeu=1\n");
}

TEST(Log, GoesWhereThePropertiesSay)
{
    const ProgramFolder folder;
    replaceFile(folder.path("test.properties"), "log4j.rootLogger=INFO, A\n"
                                                "log4j.appender.A=org.apache.log4j.FileAppender\n"
                                                "log4j.appender.A.File=${VORTA_LOG_DIR}/test.log\n"
                                                "log4j.appender.A.Encoding=UTF-8\n"
                                                "log4j.appender.A.layout=org.apache.log4j.SimpleLayout\n");
    EXPECT_EQ(Log::configure(folder.path("test.properties")), "");
    Log::debug("hidden");
    Log::info("Größe 5 €");
    // Closes the log before it is read back and leaves no setup behind for the next test.
    Log::shutdown();
    EXPECT_EQ(readFile(folder.path("test.log")), "INFO - Größe 5 €\n");
}

TEST(Log, AFileThatTheLibraryCannotUseGivesAPlainLogAndSaysWhy)
{
    const QByteArray appender = "log4j.rootLogger=INFO, A\n"
                                "log4j.appender.A=org.apache.log4j.FileAppender\n"
                                "log4j.appender.A.layout=org.apache.log4j.SimpleLayout\n";
    // Each variable holds the previous one twice, so a0 has 1 character, a16 has 65536 and a17 has
    // 131072. The limit must stop the expansion at a17, since a40 would need 2^40 characters.
    QByteArray growing = "a0=x\n";
    for (int i = 1; i <= 40; ++i)
        growing += QString("a%1=${a%2}${a%2}\n").arg(i).arg(i - 1).toLatin1();
    QByteArray noise(300, '\0');
    // A fixed seed gives the same bytes in every run.
    std::mt19937 random(21);
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });

    // Each entry pairs a faulty file with a text that the message must contain. The size in the
    // last one is exact: 126 bytes of appender lines, 45 for the file name line, 2,000,000 for the
    // filler and 2 for "#" and the final newline. A change to the appender text changes that
    // number.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {appender + "log4j.appender.A.File=${log4j.appender.A.File}/test.log\n",
         "Die Variable \"log4j.appender.A.File\" verweist auf sich selbst."},
        {appender + "d=${e}/x\ne=${VORTA_LOG_DIR}${d}\nlog4j.appender.A.File=${d}/test.log\n",
         "Die Variable \"e\" verweist auf sich selbst."},
        {appender + growing + "log4j.appender.A.File=${VORTA_LOG_DIR}/${a40}.log\n",
         "Die Variable \"a17\" wird eingesetzt länger als 65536 Zeichen."},
        {QByteArray(appender).replace("FileAppender", "FileAppendr") + "log4j.appender.A.File=${VORTA_LOG_DIR}/t.log\n",
         "Class not found: org.apache.log4j.FileAppendr"},
        // A folder of that name cannot be made, whoever runs the program.
        {appender + "log4j.appender.A.File=${VORTA_LOG_DIR}/log.properties/test.log\n", "call failed"},
        {QByteArray(appender).replace("SimpleLayout", "PatternLayout")
             + "log4j.appender.A.layout.ConversionPattern=%d %q %m%n\nlog4j.appender.A.File=${VORTA_LOG_DIR}/t.log\n",
         "Unrecognized format specifier q"},
        {noise, "Sie nennen kein Ziel für das Protokoll"},
        // Refused unread: 2 MB of it kept the program from its window for most of a minute.
        {appender + "log4j.appender.A.File=${VORTA_LOG_DIR}/t.log\n#" + QByteArray(2'000'000, 'x') + '\n',
         "Die Datei ist mit 2000173 Bytes größer als die 65536 Bytes, die Einstellungen je brauchen."},
    };
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(reason.toStdString());
        // A new folder for each case, so that a log left by the one before cannot satisfy the
        // checks.
        const ProgramFolder folder;
        const QString properties = folder.path("log/log.properties");
        replaceFile(properties, content);
        const QString message = Log::configure(properties);
        // Logging has to work after a failed setup: this line and the error itself are expected in
        // the replacement log.
        Log::info("weiter");
        Log::shutdown();

        EXPECT_THAT(message,
                    HasText(QString("Die Protokolleinstellungen in der Datei\r%1\rsind fehlerhaft. ").arg(properties)));
        EXPECT_THAT(message, HasText(reason));
        EXPECT_THAT(message, HasText(folder.path("log/vorta.log")));
        const QString log = readFile(folder.path("log/vorta.log"));
        EXPECT_THAT(log, HasText("ERROR Die Protokolleinstellungen"));
        EXPECT_THAT(log, HasText("INFO  weiter"));
    }
}

TEST(Xml, AnyTextCanBeReadBackInEveryEncoding)
{
    // Holds what is easily lost on the way: markup characters, quotes, blanks at both ends, line
    // breaks, a tab and characters that the two single-byte encodings lack.
    const QString text = " <a> & \"ä€Š\" \r\n\t☺😀 ";
    xml::Element root{.name = "Root"};
    root.setAttribute("key", text);
    root.add("Text", text);
    root.add("Empty");

    for (const Encoding encoding : {Encoding::Utf8, Encoding::Iso8859_15, Encoding::Windows1252})
        EXPECT_EQ(xml::parse(xml::serialize(root, encoding)), root);
    // The three bytes are "ä€Š". The two encodings place the last two characters differently, so a
    // mix-up would show here, though not in a round trip.
    EXPECT_TRUE(xml::serialize(root, Encoding::Iso8859_15).contains("\xe4\xa4\xa6"));
    EXPECT_TRUE(xml::serialize(root, Encoding::Windows1252).contains("\xe4\x80\x8a"));
    // XML 1.0 does not allow the character 01, not even as a reference, so a space takes its
    // place.
    EXPECT_EQ(xml::parse(xml::serialize({.name = "A", .text = "a\x01z"})).text, "a z");
}

TEST(Xml, DamagedDocumentsAreRefused)
{
    // In turn: nothing at all, an element left open, a wrong end tag, two roots, a declared
    // entity, and nesting 100,000 deep, which must end in an error and not in an exhausted stack.
    const QByteArray documents[] = {"",
                                    "<a><b>1</b>",
                                    "<a></b>",
                                    "<a/><b/>",
                                    "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
                                    QByteArray("<a>").repeated(100'000)};
    for (const QByteArray& document : documents)
        EXPECT_THROW(xml::parse(document), Error) << document.left(40).toStdString();
}
