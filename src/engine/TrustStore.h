#pragma once
#include <string>
#include <vector>

typedef void CURL;

namespace engine {

// The certificate authorities that TLS connections are verified against. On the desktop curl
// uses its system's bundle. Android keeps its trusted authorities as one PEM file each, in
// /apex/com.android.conscrypt/cacerts (updatable, from Android 14) and /system/etc/security/
// cacerts, named by a hash OpenSSL 3 no longer looks certificates up by; so the files are read
// into one bundle in memory, once, and every transfer is verified against it. Verification
// stays on: with no bundle a transfer fails rather than trusting anyone.
class TrustStore {
  public:
    // The certificate blocks ("-----BEGIN CERTIFICATE-----" … "-----END CERTIFICATE-----") of
    // every file in the first folder of `folders` that holds any, in file-name order; empty
    // text when none does.
    static std::string BundleFrom(const std::vector<std::string>& folders);
    // The platform's folders, most current first (empty off Android).
    static std::vector<std::string> PlatformFolders();
    // Gives a transfer the platform's authorities where the platform needs it (Android).
    static void Apply(CURL* easy);
};

}  // namespace engine
