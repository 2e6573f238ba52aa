// libFuzzer target: any bytes as config.xml, read as start-up reads it, and
// its server entries applied by id as the login screen could.
#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "base/config/SystemConfig.h"
#include "engine/MessageBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = (fuzz::QuietLogs(), !fuzz::ResourceRoot().empty());
    fuzz::WriteFile(fuzz::ResourceRoot() + "config.xml", data, size);
    SystemConfig::DeleteInstance();
    SystemConfig* config = SystemConfig::GetInstance();
    config->LoadConfigXML();

    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(reinterpret_cast<const char*>(data), size) == tinyxml2::XML_SUCCESS && doc.FirstChildElement()) {
        const tinyxml2::XMLElement* network = doc.FirstChildElement()->FirstChildElement("network");
        for (int id : {0, 1, 2}) config->LoadNetById(network, id);
    }
    SystemConfig::DeleteInstance();
    eng::clearShownMessageBoxes();
    return 0;
}
