/*
 * Joins the PEM certificates found in the platform's folders into one text and hands it to curl as
 * the authorities for a transfer. The first Apply has BundleFrom read the folders; later calls
 * point their handles at the same static text. Where the platform lists no folders, the handle is
 * left as it was.
 */
#include "engine/TrustStore.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
constexpr std::string_view kEnd = "-----END CERTIFICATE-----";

// Android's files hold the certificate followed by its text dump; only the blocks are kept.
void AppendBlocks(const std::string& text, std::string& bundle) {
    for (size_t at = text.find(kBegin); at != std::string::npos; at = text.find(kBegin, at)) {
        size_t end = text.find(kEnd, at);
        // A block without an end marker is dropped, and the scan of this text ends there.
        if (end == std::string::npos)
            return;
        end += kEnd.size();
        bundle.append(text, at, end - at).push_back('\n');
        at = end;
    }
}

}  // namespace

std::string TrustStore::BundleFrom(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        // With an error code, a missing folder gives an empty iteration instead of an exception,
        // and the next folder gets its turn.
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec))
                files.push_back(entry.path());
        // Directory iteration has no specified order; sorting keeps the bundle's order stable.
        std::sort(files.begin(), files.end());
        std::string bundle;
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            AppendBlocks(std::string(std::istreambuf_iterator<char>(in), {}), bundle);
        }
        if (!bundle.empty())
            return bundle;
    }
    return {};
}

std::vector<std::string> TrustStore::PlatformFolders() {
#ifdef __ANDROID__
    return {"/apex/com.android.conscrypt/cacerts", "/system/etc/security/cacerts"};
#else
    return {};
#endif
}

void TrustStore::Apply(CURL* easy) {
    if (PlatformFolders().empty())
        return;
    // Read once; the bundle lives as long as the process, so curl need not copy it.
    static const std::string bundle = [] {
        std::string read = BundleFrom(PlatformFolders());
        if (read.empty())
            Log::Error("TLS: no trusted certificates found on this device");
        return read;
    }();
    curl_blob blob{const_cast<char*>(bundle.data()), bundle.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    // curl may be built with a default certificate directory; clearing it keeps that from being
    // searched beside the bundle.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

}  // namespace engine
