#pragma once
// The named sprite frames, from sprite sheets or added one by one. The cache
// retains each frame; a frame that only the cache holds is unused.
//
// A sprite sheet is an XML property list ("plist") in this subset:
//
//   <plist version="1.0"><dict>
//     <key>frames</key>
//     <dict>
//       <key>hero.png</key>
//       <dict>
//         <key>frame</key><string>{{0,0},{64,80}}</string>   (required: x, y, width, height)
//         <key>rotated</key><false/>                          (optional, default false)
//         <key>offset</key><string>{0,0}</string>             (optional, default {0,0})
//         <key>sourceSize</key><string>{64,80}</string>       (optional, default the frame's size)
//       </dict>
//     </dict>
//     <key>metadata</key>
//     <dict><key>textureFileName</key><string>heroes.png</string></dict>  (optional)
//   </dict></plist>
//
// The texture is the metadata's file, beside the sheet; without metadata, the
// sheet's own name with ".png" in place of ".plist". A sheet that cannot be
// read or parsed, or whose texture cannot be loaded, adds nothing and writes
// one log line; a frame entry without a valid "frame" is skipped with a line.
#include <map>
#include <set>
#include <string>

namespace eng {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Answers the number of frames added (0 on failure).
    int addSpriteFramesWithFile(const std::string& plist);
    int addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // Adds or replaces the frame under the name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no frame of that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    // Removes the frames the sheet added (those still under their names).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t frameCount() const { return frames_.size(); }
    bool isSheetLoaded(const std::string& plist) const;

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    int addSheet(const std::string& plist, const std::string* textureFile);

    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::set<std::string>> sheets_;  // sheet full path -> frame names
};

}  // namespace eng
