#include "config/self_test.h"

#include "config/latin1.h"
#include "config/protocol.h"

#include <vector>

namespace kestro {

std::optional<SelfTestReply> runSelfTest(HidPlatform& platform, HidHandle featureHandle,
                                         std::size_t featureLength, std::int32_t* lastResult) {
    const Frame request = selfTestFrame(featureLength);
    if (request.empty())
        return std::nullopt;
    const bool sent = platform.setFeature(featureHandle, request.data(),
                                          static_cast<std::uint32_t>(request.size()));
    if (lastResult)
        *lastResult = sent;

    std::vector<std::uint8_t> reply(featureLength, 0);
    const bool fetched =
        platform.getFeature(featureHandle, reply.data(), static_cast<std::uint32_t>(reply.size()));
    if (lastResult)
        *lastResult = fetched;
    return SelfTestReply{sent && fetched, reply[0], reply[1]};
}

UserText selfTestCaption(const SelfTestReply& reply) {
    // Without an answer the buffer holds only its zeros, which would read as
    // a pass.
    if (!reply.answered)
        return KESTRO_TEXT("Self diagnostic", "No reply");
    if (reply.byte1 == 0)
        return KESTRO_TEXT("Self diagnostic", "Passed");
    return KESTRO_TEXT("Self diagnostic", "Failed on B%1").arg(reply.byte1);
}

std::string selfTestBytes(const SelfTestReply& reply) {
    return std::to_string(reply.byte0) + " " + std::to_string(reply.byte1);
}

UserText selfTestDescription() {
    // The reply is one byte: a pass, or the number of one button input. A
    // board too old for it is told apart by the reason the window adds.
    return KESTRO_TEXT("Self diagnostic",
                       "Asks the board to check itself. The result, beside the button and on the "
                       "status line, is Passed, or Failed on B and the number of the button input "
                       "that failed (Failed on B17).");
}

UserText selfTestNews(const std::string& serial, const SelfTestReply& reply) {
    UserText news =
        !reply.answered    ? KESTRO_TEXT("Status", "%1 did not answer the self diagnostic.")
        : reply.byte1 == 0 ? KESTRO_TEXT("Status", "The self diagnostic of %1 passed.")
                           : KESTRO_TEXT("Status", "The self diagnostic of %1 failed on B%2.");
    return std::move(news).arg(latin1ToUtf8(serial)).arg(reply.byte1);
}

} // namespace kestro
