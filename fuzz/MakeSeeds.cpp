// Writes the seed inputs of every fuzz target from the bundled data in
// assets/: fuzz_seeds OUT_FOLDER makes OUT_FOLDER/<target>/ for each target.
#include <minizip/zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/config/GameStore.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/TempFolders.h"
#include "network/MessageListener.h"
#include "network/Packet.h"
#include "protos/CltInfoResult.pb.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets(GAME_ASSETS_DIR);

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Copies every file of `from` with the extension `ext` into `to`.
void CopyAll(const fs::path& from, const std::string& ext, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().extension() != ext) continue;
        std::string name = entry.path().lexically_relative(from).string();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        Write(to / name, ReadWhole(entry.path()));
    }
}

std::string Frame(int msgCmd, const google::protobuf::Message* message) {
    Packet packet;
    packet.SerializeMessage(message, msgCmd);
    return std::string(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength());
}

// A zip archive of the given entries (a name ending with "/" is a folder).
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries, int method) {
    eng::testing::TempFolders folders;
    const std::string path = folders.writable() + "seed.zip";
    zipFile z = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip(z, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, method ? 6 : 0);
        if (!content.empty()) zipWriteInFileInZip(z, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(z);
    }
    zipClose(z, nullptr);
    return ReadWhole(path);
}

std::string SettingsFile() {
    eng::testing::TempFolders folders;
    GameStore* store = GameStore::GetInst();
    store->setLastLoginUsername("ann");
    store->setLastLoginPassword("5ebe2294ecd0e0f08eab7690d2a6ee69");
    store->setLastSelectedServerXMLId(1);
    store->setLastSelectedServerName("Server 1");
    store->setLastSelectedServerAddr("127.0.0.1");
    store->setLastSelectedServerPort(8001);
    store->setIsOpenBackgroundMusic(0);
    store->SaveRMS();
    return ReadWhole(eng::UserDefault::getFilePath());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT_FOLDER\n");
        return 2;
    }
    eng::setLogSink([](const std::string&) {});
    const fs::path out(argv[1]);

    // The receive path: whole frames as the wire carries them.
    cl::CltInfoResult result;
    result.set_msg_cmd(1020);
    result.set_result(1003);
    result.set_sub_cmd(0);
    const std::string heartbeat = Frame(1001, nullptr);
    Write(out / "receive" / "bodyless", heartbeat);
    Write(out / "receive" / "result", Frame(1000, &result));
    Write(out / "receive" / "two", heartbeat + Frame(1000, &result));
    Write(out / "receive" / "short", Frame(1027, nullptr).substr(0, 10));

    // The dispatch: every id of the table with an empty body, and a result.
    for (int index = 0; index < MessageListener::kMsgCount; ++index) {
        const std::string seed = {'\0', static_cast<char>(index & 0xff), static_cast<char>(index >> 8)};
        Write(out / "dispatch" / std::to_string(MessageListener::kFirstMsgCmd + index), seed);
    }
    Write(out / "dispatch" / "result", std::string("\0\0\0", 3) + result.SerializeAsString());
    Write(out / "dispatch" / "raw", std::string("\x01\x00\x00\x00\x80", 5));

    Write(out / "config" / "config.xml", ReadWhole(kAssets / "config.xml"));
    Write(out / "settings" / "UserDefault.xml", SettingsFile());
    CopyAll(kAssets / "data" / "csv", ".csv", out / "csv");
    CopyAll(kAssets / "data" / "xml", ".xml", out / "tables");
    CopyAll(kAssets / "data" / "ccb", ".ccbi", out / "layout");
    CopyAll(kAssets / "img", ".png", out / "image");
    Write(out / "image" / "header.jpg", eng::testing::jpegHeaderBytes(64, 32));

    const std::string config = ReadWhole(kAssets / "config.xml");
    const std::string table = ReadWhole(kAssets / "data" / "xml" / "pet.xml");
    Write(out / "unzip" / "deflated.zip",
          Zip({{"data/", ""}, {"data/config.xml", config}, {"data/xml/pet.xml", table}}, Z_DEFLATED));
    Write(out / "unzip" / "stored.zip", Zip({{"config.xml", config}, {"empty.txt", ""}}, 0));
    // Names that only begin like the unpacker's staging folders are content.
    Write(out / "unzip" / "look-alike.zip", Zip({{".unpacking-abc", "x"}, {".unpacking-abcdefg/y.txt", "y"}}, Z_DEFLATED));
    return 0;
}
