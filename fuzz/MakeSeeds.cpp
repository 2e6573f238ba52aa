// Writes the seed inputs of every fuzz target from the bundled data in
// assets/: fuzz_seeds OUT_FOLDER makes OUT_FOLDER/<target>/ for each target.
#include <minizip/zip.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ServerRoad.h"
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

// Two big-endian bytes.
std::string Be16(unsigned int value) {
    return {static_cast<char>((value >> 8) & 0xff), static_cast<char>(value & 0xff)};
}

// A JPEG segment: its marker, its length (two bytes of its own included) and
// its payload.
std::string Segment(unsigned char marker, const std::string& payload) {
    return std::string("\xFF", 1) + static_cast<char>(marker) + Be16(static_cast<unsigned>(payload.size()) + 2) +
           payload;
}

// A start-of-frame payload: precision, height, width, one component.
std::string FramePayload(unsigned int width, unsigned int height) {
    return std::string(1, '\x08') + Be16(height) + Be16(width) + std::string("\x01\x01\x11\x00", 4);
}

// The image target's seeds, each behind the byte that chooses its route (see
// FuzzImage.cpp): the pictures of assets/ as they are and as files; PNG
// headers after the signature and JPEG segments after the start marker, good
// ones and ones the readers refuse.
void ImageSeeds(const fs::path& to) {
    const auto seed = [&to](const std::string& name, char route, const std::string& bytes) {
        Write(to / name, std::string(1, route) + bytes);
    };
    bool asFile = false;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "img")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        const std::string bytes = ReadWhole(entry.path());
        std::string name = entry.path().lexically_relative(kAssets / "img").string();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        seed("raw-" + name, '\0', bytes);
        if (!asFile) seed("file-" + name, '\3', bytes);
        asFile = true;
    }
    const std::string png = eng::testing::pngBytes(64, 32);
    seed("png-64x32", '\1', png.substr(8));
    std::string ihdr = png.substr(8, 25);  // length, "IHDR", its 13 bytes and their CRC
    seed("png-ihdr-only", '\1', ihdr);
    std::string wide = ihdr;
    wide.replace(8, 4, std::string("\x80\x00\x00\x00", 4));  // a width beyond 31 bits
    seed("png-too-wide", '\1', wide);
    std::string empty = ihdr;
    empty.replace(12, 4, std::string(4, '\0'));  // no rows
    seed("png-no-height", '\1', empty);
    std::string other = ihdr;
    other.replace(4, 4, "IDAT");
    seed("png-not-ihdr", '\1', other);
    seed("png-cut", '\1', ihdr.substr(0, 12));

    const std::string jfif = Segment(0xE0, std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14));
    const std::string quantisation = Segment(0xDB, std::string(65, '\x01'));
    const std::string huffman = Segment(0xC4, std::string(29, '\x02'));
    const std::string end("\xFF\xD9", 2);
    seed("jpeg-baseline", '\2', jfif + Segment(0xC0, FramePayload(64, 32)) + end);
    seed("jpeg-tables-first", '\2', jfif + quantisation + huffman + Segment(0xC2, FramePayload(640, 480)) + end);
    seed("jpeg-fill-and-restart", '\2',
         std::string("\xFF\xFF\xFF\xD0\xFF\x01", 6) + Segment(0xC1, FramePayload(1, 1)));
    seed("jpeg-largest", '\2', Segment(0xCF, FramePayload(65535, 65535)));
    seed("jpeg-no-width", '\2', jfif + Segment(0xC0, FramePayload(0, 32)));
    seed("jpeg-short-frame", '\2', Segment(0xC0, FramePayload(64, 32).substr(0, 4)));
    seed("jpeg-scan-first", '\2', jfif + Segment(0xDA, std::string(10, '\0')) + Segment(0xC0, FramePayload(8, 8)));
    seed("jpeg-end-first", '\2', end + Segment(0xC0, FramePayload(8, 8)));
    seed("jpeg-bad-length", '\2', std::string("\xFF\xE1\x00\x01", 4) + Segment(0xC0, FramePayload(8, 8)));
    seed("jpeg-cut", '\2', jfif.substr(0, 9));
    seed("file-header.jpg", '\3', eng::testing::jpegHeaderBytes(64, 32));
    seed("raw-header.jpg", '\0', eng::testing::jpegHeaderBytes(64, 32));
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

    // The dispatch targets, in the login stage and in the main scene: every
    // message the test server sends on the login road with its real body,
    // long ones among them, and every id of the table with an empty body.
    const fuzz::ServerRoad road = fuzz::PlayServerRoad(kAssets.string());
    for (const char* target : {"dispatch", "dispatch_main"}) {
        for (size_t i = 0; i < road.messages.size(); ++i) {
            const fuzz::ServerMessage& m = road.messages[i];
            const int index = m.msgCmd - MessageListener::kFirstMsgCmd;
            // The road's messages answer the requests the client sent.
            const std::string seed = {'\x02', static_cast<char>(index & 0xff), static_cast<char>(index >> 8)};
            Write(out / target / ("road-" + std::to_string(i) + "-" + std::to_string(m.msgCmd)), seed + m.body);
        }
        for (int index = 0; index < MessageListener::kMsgCount; ++index) {
            const std::string seed = {'\0', static_cast<char>(index & 0xff), static_cast<char>(index >> 8)};
            Write(out / target / std::to_string(MessageListener::kFirstMsgCmd + index), seed);
        }
    }
    Write(out / "dispatch" / "result", std::string("\x02\0\0", 3) + result.SerializeAsString());
    Write(out / "dispatch" / "raw", std::string("\x01\x00\x00\x00\x80", 5));

    Write(out / "config" / "config.xml", ReadWhole(kAssets / "config.xml"));
    Write(out / "settings" / "UserDefault.xml", SettingsFile());
    CopyAll(kAssets / "data" / "csv", ".csv", out / "csv");
    CopyAll(kAssets / "data" / "xml", ".xml", out / "tables");
    // Two forms the bundled tables lack: a blank line before the document,
    // and a comment as a record's first child.
    const std::string rewards = ReadWhole(kAssets / "data" / "xml" / "arena_reward.xml");
    Write(out / "tables" / "blank-line-first.xml", "\n" + rewards);
    std::string commented = rewards;
    for (size_t at = commented.find("<arena_reward>"); at != std::string::npos;
         at = commented.find("<arena_reward>", at + 1)) {
        commented.insert(at + std::strlen("<arena_reward>"), "<!-- a record -->");
    }
    Write(out / "tables" / "comment-first-child.xml", commented);
    CopyAll(kAssets / "data" / "ccb", ".ccbi", out / "layout");
    // A screen that moves one member node under another, in a layout that
    // nests the second inside the first: the move would close a cycle.
    Write(out / "layout" / "member-under-its-own-child.ccbi",
          "<layout><node class=\"cvShilingDetilInfoLayer\"><node class=\"Node\" member=\"mNodeInnerAttr\">"
          "<node class=\"Label\" member=\"mNodeAttrList\"/></node></node></layout>");
    ImageSeeds(out / "image");

    const std::string config = ReadWhole(kAssets / "config.xml");
    const std::string table = ReadWhole(kAssets / "data" / "xml" / "pet.xml");
    Write(out / "unzip" / "deflated.zip",
          Zip({{"data/", ""}, {"data/config.xml", config}, {"data/xml/pet.xml", table}}, Z_DEFLATED));
    Write(out / "unzip" / "stored.zip", Zip({{"config.xml", config}, {"empty.txt", ""}}, 0));
    // Names that only begin like the unpacker's staging folders are content.
    Write(out / "unzip" / "look-alike.zip", Zip({{".unpacking-abc", "x"}, {".unpacking-abcdefg/y.txt", "y"}}, Z_DEFLATED));
    return 0;
}
