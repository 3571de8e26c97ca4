#include "engine/TrustStore.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>

#include "engine/TempDir.h"

using engine::TrustStore;

namespace {

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// How many certificates OpenSSL reads from a bundle, as curl's OpenSSL back end does.
int CertificatesIn(const std::string& bundle) {
    BIO* bio = BIO_new_mem_buf(bundle.data(), static_cast<int>(bundle.size()));
    STACK_OF(X509_INFO)* infos = PEM_X509_INFO_read_bio(bio, nullptr, nullptr, nullptr);
    int count = 0;
    for (int i = 0; infos && i < sk_X509_INFO_num(infos); ++i)
        count += sk_X509_INFO_value(infos, i)->x509 != nullptr;
    sk_X509_INFO_pop_free(infos, X509_INFO_free);
    BIO_free(bio);
    return count;
}

const std::string kBlockA = "-----BEGIN CERTIFICATE-----\nQUFB\n-----END CERTIFICATE-----";
const std::string kBlockB = "-----BEGIN CERTIFICATE-----\nQkJC\n-----END CERTIFICATE-----";

}  // namespace

TEST(TrustStore, KeepsOnlyTheCertificateBlocksOfTheFirstFolderThatHasAny) {
    TempDir empty, store, later;
    // Android's form: the block, then the certificate's text dump; files in name order.
    Write(store.File("b1c2d3e4.0"), kBlockB + "\nCertificate:\n    Data: ...\n");
    Write(store.File("a1b2c3d4.0"), "Certificate:\n" + kBlockA + "\ntrailing text\n");
    Write(store.File("notes.txt"), "no certificate here");
    Write(store.File("cut.0"), "-----BEGIN CERTIFICATE-----\nQ0ND\n");  // cut off: skipped
    Write(later.File("c.0"), kBlockA);
    std::string bundle =
        TrustStore::BundleFrom({empty.File("missing"), empty.Path(), store.Path(), later.Path()});
    EXPECT_EQ(bundle, kBlockA + "\n" + kBlockB + "\n");
    EXPECT_EQ(TrustStore::BundleFrom({empty.Path()}), "");
    EXPECT_EQ(TrustStore::BundleFrom({}), "");
}

TEST(TrustStore, ABundleOfARealStoreReadsAsItsCertificates) {
    // Debian's folder of hashed links has the same shape as Android's: one authority a file.
    std::string bundle = TrustStore::BundleFrom({"/etc/ssl/certs"});
    ASSERT_FALSE(bundle.empty());
    size_t blocks = 0;
    for (size_t at = bundle.find("-----BEGIN"); at != std::string::npos;
         at = bundle.find("-----BEGIN", at + 1))
        ++blocks;
    EXPECT_GT(blocks, 50u);
    EXPECT_EQ(static_cast<size_t>(CertificatesIn(bundle)), blocks);
}

TEST(TrustStore, TheDesktopKeepsCurlsOwnStore) {
    EXPECT_TRUE(TrustStore::PlatformFolders().empty());
}
