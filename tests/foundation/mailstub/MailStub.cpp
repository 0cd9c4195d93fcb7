// A stand-in for the mail library, used only by the tests: it sends nothing and records
// its arguments in the file "<mail.ini path>.sent", one argument a line.
#include <cstdio>
#include <string>

extern "C" __attribute__((visibility("default"))) int
_MailThis(const char* subject, const char* body, const char* recipient, const char* recipient2,
          int flags, const char* mailIniPath) {
    const std::string path = std::string(mailIniPath) + ".sent";
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        return 1;
    std::fprintf(out, "%s\n%s\n%s\n%s\n%d\n%s\n", subject, body, recipient, recipient2, flags,
                 mailIniPath);
    std::fclose(out);
    return 0;
}
