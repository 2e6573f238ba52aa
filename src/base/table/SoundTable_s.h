#pragma once
// A sound effect: "media/mp3/" + path + ".mp3". Table "sound", file "data/xml/sound.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct SoundTable_s {
    int id = 0;        // sound id
    std::string path;  // file name under media/mp3/, without the extension

    // The fields in the order they are read from the file.
    static const XmlFieldList<SoundTable_s>& Fields();
};
