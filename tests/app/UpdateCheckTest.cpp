/*
 * Runs the update check against a small HTTP server on loopback and looks at the windows, messages
 * and opened links that follow. The fixture directs gSettings.updateHost to that server, and check
 * stores the reply before it starts the request. The server first answers with a redirect, so the
 * stored reply is reached only by a check that follows it.
 */
#include "app/UpdateCheck.h"
#include "base/QIRUtils.h"
#include "base/QIRVariable.h"
#include "support/Ui.h"

#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

namespace {

// The status line is part of the text, so a test can spoil the HTTP answer as well as the XML in
// it.
QByteArray notice(const QString& version, const QString& link = "https://example.org/neu",
                  const QString& date = "01.06.2013")
{
    return QString("HTTP/1.0 200 OK\r\n\r\n<Update><Date>%1</Date><Version>%2</Version><Message>Jetzt prüfen?</Message>"
                   "<url>%3</url></Update>")
        .arg(date, version, link)
        .toUtf8();
}

/// A server on loopback that redirects the first request and answers the second. Without an answer it keeps silent.
class Update : public testing::Test {
protected:
    Update()
    {
        server.listen(QHostAddress::LocalHost);
        // No port was given to listen, so the system picks a free one; it is known only after
        // listening has begun.
        gSettings.updateHost = QString("127.0.0.1:%1").arg(server.serverPort());
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { serve(*client); });
        });
    }
    // The settings are global and would otherwise carry this server's address into later tests.
    ~Update() override { gSettings = {}; }

    void check(UpdateCheck occasion, const QByteArray& reply)
    {
        answer = reply;
        checkForUpdate(occasion);
    }

private:
    void serve(QTcpSocket& client) const
    {
        if (answer.isEmpty())
            return;
        const bool first = client.readAll().startsWith("GET /Down/QIR_KX/2013/update.xml ");
        client.write(first ? "HTTP/1.0 302 Found\r\nLocation: /moved\r\nContent-Length: 0\r\n\r\n" : answer);
        client.disconnectFromHost();
    }

    QTcpServer server;
    QByteArray answer;
};

TEST_F(Update, ConfirmsTheRunningVersionOnlyOnRequest)
{
    // No window is expected for this first check: at the start, a notice of the running version is
    // to pass without a word.
    check(UpdateCheck::AtStart, notice(GetProgramFileVersion()));
    expectWindow("frmInfo", [] {
        screenshot("info");
        EXPECT_TRUE(control("lblAktuelleVersion").isVisible());
        EXPECT_FALSE(control("btnAbbrechen").isVisible());
    });
    check(UpdateCheck::OnRequest, notice(GetProgramFileVersion()));
}

TEST_F(Update, OpensAWebLinkWhenTheUserAgrees)
{
    // Only the last link is opened. The first is declined, and the file and mailto links stay
    // closed although the user agrees.
    for (const auto& [link, answer] : {std::pair{"https://example.org/nein", mrNo},
                                       {"file:///bin/sh", mrYes},
                                       {"mailto:a@example.org", mrYes},
                                       {"https://example.org/ja", mrYes}}) {
        expectMessage("Jetzt prüfen?", answer);
        check(UpdateCheck::AtStart, notice("0.9.0.0", link));
    }
    EXPECT_THAT(openedUrls(), ElementsAre("https://example.org/ja"));
}

TEST_F(Update, KeepsSilentAboutEveryFailure)
{
    const QByteArray good = notice("2.0.0.0");
    // In turn: a date that does not exist, XML cut off within its end tag, an HTTP error status,
    // 2,097,152 blanks too many, and a server that never answers or closes, so that the check has
    // to give up by itself.
    for (const QByteArray& reply :
         {notice("2.0.0.0", "", "31.02.2013"), good.chopped(3), QByteArray(good).replace("200 OK", "500 Oh"),
          good + QByteArray(2 << 20, ' '), QByteArray()})
        check(UpdateCheck::OnRequest, reply);
}

} // namespace
