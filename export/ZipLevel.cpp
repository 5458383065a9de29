// The workbook export's deflate level, in a file of its own because it works
// at the level of the linker, not of the program's classes.
//
// libxlsxwriter zips the workbook through minizip at zlib's default level (6)
// and has no setting for another. At that level deflating the sheets took
// more time than all the rest of an export together. Level 2 deflates sheet
// XML four times as fast, as fast as level 1 and into a tenth less; the
// workbook comes out about a fifth larger. The program's own definition
// comes first for the dynamic linker, so the library's calls arrive here and
// go on to minizip with that level. Nothing in the program calls it, so
// the export library asks the linker to take it in (export/CMakeLists.txt);
// a build for Windows would use a zip library with a level setting instead.
#include <dlfcn.h>
#include <minizip/zip.h>

namespace {
constexpr int kZipLevel = 2;
} // namespace

extern "C" int ZEXPORT zipOpenNewFileInZip4_64(zipFile file, const char *filename, const zip_fileinfo *zipfi,
                                               const void *extrafield_local, uInt size_extrafield_local,
                                               const void *extrafield_global, uInt size_extrafield_global,
                                               const char *comment, int method, int level, int raw, int windowBits,
                                               int memLevel, int strategy, const char *password, uLong crcForCrypting,
                                               uLong versionMadeBy, uLong flagBase, int zip64)
{
    using Open = decltype(&zipOpenNewFileInZip4_64);
    static const auto minizip = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "zipOpenNewFileInZip4_64"));
    if (!minizip)
        return ZIP_INTERNALERROR;
    return minizip(file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
                   size_extrafield_global, comment, method, level == Z_DEFAULT_COMPRESSION ? kZipLevel : level,
                   raw, windowBits, memLevel, strategy, password, crcForCrypting, versionMadeBy, flagBase, zip64);
}
