// A library the tests put before a generated program (LD_PRELOAD) to see the password checks it
// makes: every PBKDF2 derivation the program asks OpenSSL for is written to the file that
// ORVO_PBKDF2_PROBE names, its rounds a line each, and handed on to OpenSSL.

#include <dlfcn.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>

extern "C" int PKCS5_PBKDF2_HMAC(const char* pass, int passlen, const unsigned char* salt, int saltlen, int iter,
                                 const EVP_MD* digest, int keylen, unsigned char* out)
{
    using Derive = int (*)(const char*, int, const unsigned char*, int, int, const EVP_MD*, int, unsigned char*);
    static const Derive openssl = reinterpret_cast<Derive>(dlsym(RTLD_NEXT, "PKCS5_PBKDF2_HMAC"));
    if (const char* record = std::getenv("ORVO_PBKDF2_PROBE"))
        if (std::FILE* file = std::fopen(record, "a")) {
            std::fprintf(file, "%d\n", iter);
            std::fclose(file);
        }
    return openssl ? openssl(pass, passlen, salt, saltlen, iter, digest, keylen, out) : 0;
}
