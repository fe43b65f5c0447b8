// The login reply from the service, page records included: any text is read without harm, and
// no page file name the login accepts leads out of the working folder.
#include "fuzz_input.h"

#include "service/account_reply.h"
#include "service/login.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const service::AccountReply reply = service::ParseAccountReply(FuzzUtf8Text(data, size));
    site::TAccount account;
    service::ApplyAccountReply(reply, account);
    for (const site::TSitePage& page : reply.Pages) {
        if (!service::IsAcceptableReplyPageName(page.FileName))
            continue;
        if (page.FileName.contains(QLatin1Char('/')) || page.FileName.contains(QLatin1Char('\\')) ||
            page.FileName.startsWith(QLatin1Char('.')) || page.FileName.contains(QChar(0)))
            FuzzFailure("a page name the login accepts is not a plain file name", page.FileName);
    }
    // The reply as the program writes it back is read again without harm.
    (void)service::ParseAccountReply(service::AccountReplyText(reply));
    return 0;
}
