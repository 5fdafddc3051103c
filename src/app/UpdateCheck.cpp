/*
 * Fetches an XML notice from the update server and compares its version with that of the running
 * program. fetchNotice reduces a missing server and a failed request alike to an empty result, on
 * which checkForUpdate returns silently.
 */
#include "app/UpdateCheck.h"

#include "app/U_Info.h"
#include "base/QIRUtils.h"
#include "domain/DTOA_UpdateInfo.h"
#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/widgets/Shell.h"
#include "platform/xml/Reader.h"

namespace {

constexpr std::chrono::seconds Timeout{3};

std::optional<UpdateInfoDTO> fetchNotice()
{
    if (gSettings.updateHost.isEmpty())
        return {};
    const QString server =
        gSettings.updateHost.contains("://") ? gSettings.updateHost : "http://" + gSettings.updateHost;
    const QUrl address(server + QString("/Down/QIR_KX/%1/update.xml").arg(ProgramYear));
    try {
        return UpdateInfoDTOA::toUpdateInfoDTO(xml::parse(httpGet(address, "text/html, */*", Timeout)));
    } catch (const Error&) {
        return {};
    }
}

} // namespace

void checkForUpdate(UpdateCheck occasion)
{
    const auto notice = fetchNotice();
    if (!notice)
        return;
    gProgrammVersion = GetProgramFileVersion();
    if (notice->Version != gProgrammVersion) {
        const QUrl link(notice->url);
        // The link comes from the server's answer, so only web addresses are handed on to be
        // opened.
        if (askYesNo(notice->Message, mtInformation) && (link.scheme() == "http" || link.scheme() == "https"))
            runAction([&] { openLink(link); });
    } else if (occasion == UpdateCheck::OnRequest) {
        TfrmInfo::DoIt(false);
    }
}
