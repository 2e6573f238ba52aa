/*
 * Checks how picture files become images, textures, sprite frames and the nodes that show them.
 * The tests write small pictures and sheets to temporary folders, load them through the shared
 * texture and frame caches, and compare sizes, since a distinct size tells which picture or
 * rectangle was used. Cache lifetime follows reference counts: a purge of unused entries keeps
 * what a live sprite still holds. Objects from the create functions keep a pool reference until a
 * frame ends, so a test that needs them gone must step a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/Image.h"
#include "engine/LabelAtlas.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/SheetBuilder.h"
#include "engine/testing/TempFolders.h"

namespace {

// The getters reach shared singletons, not members of the fixture, so checks on absolute counts
// rely on the caches holding nothing from an earlier test.
class PicturesTest : public EngineTest {
protected:
    eng::testing::TempFolders folders;
    eng::TextureCache* textures() { return eng::TextureCache::getInstance(); }
    eng::SpriteFrameCache* frames() { return eng::SpriteFrameCache::getInstance(); }
};

TEST_F(PicturesTest, ImageSizeComesFromThePngOrJpegHeader) {
    eng::testing::writePng(folders, "img/a.png", 37, 12);
    // Header bytes are enough here: the size is read without a complete compressed picture behind
    // it.
    folders.writeResource("img/b.jpg", eng::testing::jpegHeaderBytes(640, 480));
    eng::Image* png = eng::Image::create();
    ASSERT_TRUE(png->initWithImageFile("img/a.png"));
    EXPECT_EQ(png->getFormat(), eng::Image::Format::Png);
    EXPECT_EQ(png->getWidth(), 37);
    EXPECT_EQ(png->getHeight(), 12);
    eng::Image* jpg = eng::Image::create();
    ASSERT_TRUE(jpg->initWithImageFile("img/b.jpg"));
    EXPECT_EQ(jpg->getFormat(), eng::Image::Format::Jpeg);
    EXPECT_EQ(jpg->getWidth(), 640);
    EXPECT_EQ(jpg->getHeight(), 480);
}

TEST_F(PicturesTest, FilesThatAreNotImagesFailWithOneLogLine) {
    // A valid picture to cut from. In a PNG the signature, chunk length and chunk type fill 16
    // bytes and the width the next four, so the first 20 bytes keep the width and lose the height.
    std::string png = eng::testing::pngBytes(4, 4);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"img/text.png", "not an image at all"},
        {"img/short.png", png.substr(0, 20)},
        {"img/zero.png", eng::testing::pngBytes(0, 5)},
        {"img/cut.jpg", eng::testing::jpegHeaderBytes(8, 8).substr(0, 12)},
        {"img/empty.png", ""},
    };
    for (const Case& c : cases) {
        folders.writeResource(c.name, c.bytes);
        eng::testing::LogCapture log;
        EXPECT_EQ(textures()->addImage(c.name), nullptr) << c.name;
        EXPECT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_TRUE(log.contains(c.name)) << c.name;
    }
    eng::testing::LogCapture log;
    EXPECT_EQ(textures()->addImage("img/missing.png"), nullptr);
    EXPECT_TRUE(log.contains("img/missing.png"));
    // Failed loads leave no entry behind, so a null texture is not cached under the file's name.
    EXPECT_EQ(textures()->textureCount(), 0u);
}

TEST_F(PicturesTest, TheTextureCacheKeepsOneTexturePerFileAndDropsUnusedOnes) {
    eng::testing::writePng(folders, "img/a.png", 10, 20);
    eng::testing::writePng(folders, "img/b.png", 30, 40);
    eng::Texture2D* a = textures()->addImage("img/a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPixelsWide(), 10);
    EXPECT_EQ(a->getPixelsHigh(), 20);
    EXPECT_EQ(textures()->addImage(folders.resourceRoot() + "img/a.png"), a);  // full path, same key
    EXPECT_EQ(textures()->textureForKey("img/a.png"), a);
    // A lookup by key does not load: the file exists on disk but has not been requested yet.
    EXPECT_EQ(textures()->textureForKey("img/b.png"), nullptr);
    eng::Sprite* user = eng::Sprite::create("img/b.png");
    // The extra reference keeps the sprite, and through it the texture of b.png, in use. Nothing
    // but the cache holds a.png, so the purge below drops that one and a must not be used
    // afterwards.
    user->retain();
    ASSERT_EQ(textures()->textureCount(), 2u);
    textures()->removeUnusedTextures();
    EXPECT_EQ(textures()->textureCount(), 1u);
    EXPECT_NE(textures()->textureForKey("img/b.png"), nullptr);
    user->release();
    eng::testing::stepFrames(1);  // the end of the frame drops the autoreleased sprite
    textures()->removeUnusedTextures();
    EXPECT_EQ(textures()->textureCount(), 0u);
    textures()->addImage("img/a.png");
    textures()->removeAllTextures();
    EXPECT_EQ(textures()->textureCount(), 0u);
}

// Counts the calls as well as keeping the last result, because a failed load also calls back, with
// null. The texture is not retained, so the pointer is good only while something else holds it.
class AsyncReceiver : public eng::Ref {
public:
    void loaded(eng::Ref* texture) {
        ++calls;
        received = dynamic_cast<eng::Texture2D*>(texture);
    }
    int calls = 0;
    eng::Texture2D* received = nullptr;
};

TEST_F(PicturesTest, AnAsynchronousLoadCompletesOnTheNextFrame) {
    eng::testing::writePng(folders, "img/a.png", 8, 9);
    AsyncReceiver* receiver = new AsyncReceiver;
    // The receiver starts with one reference and each pending load adds one, which gives 3. Both
    // are given back when the loads complete, leaving the test's own to release.
    textures()->addImageAsync("img/a.png", receiver, eng::callfuncOSelector(&AsyncReceiver::loaded));
    textures()->addImageAsync("img/missing.png", receiver, eng::callfuncOSelector(&AsyncReceiver::loaded));
    EXPECT_EQ(receiver->retainCount(), 3u);  // held until the loads complete
    EXPECT_EQ(receiver->calls, 0);
    // The missing file is reported during the frame step, so the capture has to begin before it.
    eng::testing::LogCapture log;
    eng::testing::stepFrames(1);
    EXPECT_EQ(receiver->calls, 2);
    // Each callback overwrites the result, so null after two calls shows that the loads completed
    // in the order they were requested.
    EXPECT_EQ(receiver->received, nullptr);  // the second load failed
    EXPECT_NE(textures()->textureForKey("img/a.png"), nullptr);
    EXPECT_EQ(receiver->retainCount(), 1u);
    receiver->release();
}

TEST_F(PicturesTest, SpriteSheetsAddNamedFramesWithTheirRectangles) {
    eng::testing::writePng(folders, "img/ui/sheet.png", 256, 128);
    // The last argument of the second frame marks it as rotated in the sheet. The first leaves it
    // out and is not rotated.
    folders.writeResource("img/ui/sheet.plist", eng::testing::SheetBuilder("sheet.png")
                                                    .frame("ok.png", eng::Rect(0, 0, 64, 32))
                                                    .frame("no.png", eng::Rect(64, 0, 40, 20), true)
                                                    .plist());
    EXPECT_EQ(frames()->addSpriteFramesWithFile("img/ui/sheet.plist"), 2);
    eng::SpriteFrame* ok = frames()->spriteFrameByName("ok.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getRect(), eng::Rect(0, 0, 64, 32));
    EXPECT_EQ(ok->getOriginalSize(), eng::Size(64, 32));
    EXPECT_FALSE(ok->isRotated());
    EXPECT_EQ(ok->getTexture()->getPixelsWide(), 256);
    ASSERT_NE(frames()->spriteFrameByName("no.png"), nullptr);
    EXPECT_TRUE(frames()->spriteFrameByName("no.png")->isRotated());
    EXPECT_EQ(frames()->spriteFrameByName("maybe.png"), nullptr);

    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("ok.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(64, 32));
    EXPECT_TRUE(sprite->isFrameDisplayed(ok));
    sprite->retain();
    // The sprite holds a reference to the frame of ok.png, while no.png belongs to the cache alone
    // and goes.
    frames()->removeUnusedSpriteFrames();  // the sprite still shows ok.png
    EXPECT_NE(frames()->spriteFrameByName("ok.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("no.png"), nullptr);
    // Removal by sheet ignores use: ok.png leaves the cache although the sprite still shows it.
    frames()->removeSpriteFramesFromFile("img/ui/sheet.plist");
    EXPECT_EQ(frames()->frameCount(), 0u);
    sprite->release();
}

TEST_F(PicturesTest, ASheetWithoutMetadataUsesItsOwnNameAndAnExplicitTextureWins) {
    eng::testing::writePng(folders, "img/icons.png", 100, 100);
    eng::testing::writePng(folders, "img/other.png", 50, 50);
    // The builder gets no texture name, so the loader falls back to the sheet's own path with a
    // png ending, img/icons.png. The widths of 100 and 50 tell the two textures apart.
    std::string plist = eng::testing::SheetBuilder().frame("i.png", eng::Rect(0, 0, 10, 10)).plist();
    folders.writeResource("img/icons.plist", plist);
    EXPECT_EQ(frames()->addSpriteFramesWithFile("img/icons.plist"), 1);
    EXPECT_EQ(frames()->spriteFrameByName("i.png")->getTexture()->getPixelsWide(), 100);
    EXPECT_EQ(frames()->addSpriteFramesWithFile("img/icons.plist", "img/other.png"), 1);  // replaces
    EXPECT_EQ(frames()->spriteFrameByName("i.png")->getTexture()->getPixelsWide(), 50);
    frames()->removeSpriteFrameByName("i.png");
    EXPECT_EQ(frames()->spriteFrameByName("i.png"), nullptr);
    // Adding a second frame under a name that is taken replaces the first, so the size read back
    // is 5 x 5 and not 65 x 75.
    frames()->addSpriteFrame(eng::SpriteFrame::create("img/icons.png", eng::Rect(0, 0, 65, 75)), "one.png");
    frames()->addSpriteFrame(eng::SpriteFrame::create("img/other.png", eng::Rect(0, 0, 5, 5)), "one.png");
    EXPECT_EQ(frames()->spriteFrameByName("one.png")->getRect().size, eng::Size(5, 5));
    frames()->removeSpriteFrames();
    EXPECT_EQ(frames()->frameCount(), 0u);
}

TEST_F(PicturesTest, BadSheetsAddNothingAndSayWhere) {
    eng::testing::writePng(folders, "img/s.png", 10, 10);
    struct Case {
        const char* file;
        std::string content;
        const char* expected;
    } cases[] = {
        {"img/s.plist", "<plist><dict><key>frames</key>\n<dict><key>a</key></plist>", "img/s.plist:"},
        {"img/s.plist", "<plist><dict><key>other</key><dict/></dict></plist>", "no \"frames\""},
        {"img/none.plist", "", "img/none.plist"},
        {"img/t.plist", eng::testing::SheetBuilder().frame("x.png", eng::Rect(0, 0, 1, 1)).plist(), "img/t.png"},
    };
    // Empty content means the file is not written, which makes the case of a missing sheet. The
    // first two cases overwrite the same file in turn, and the last is a valid sheet whose picture
    // img/t.png does not exist.
    for (const Case& c : cases) {
        if (!c.content.empty()) folders.writeResource(c.file, c.content);
        eng::testing::LogCapture log;
        EXPECT_EQ(frames()->addSpriteFramesWithFile(c.file), 0) << c.file;
        EXPECT_TRUE(log.contains(c.expected)) << c.file << " " << (log.lines().empty() ? "" : log.lines()[0]);
    }
    // One bad entry is skipped, the good ones stay.
    folders.writeResource("img/s.plist",
                          "<plist><dict><key>frames</key><dict>"
                          "<key>bad.png</key><dict><key>frame</key><string>{{0,0},{1}}</string></dict>"
                          "<key>good.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict>"
                          "</dict></dict></plist>");
    // The size {1} of bad.png lacks its second number, so that rectangle cannot be parsed. The
    // return value counts only the frames that were added.
    eng::testing::LogCapture log;
    EXPECT_EQ(frames()->addSpriteFramesWithFile("img/s.plist"), 1);
    EXPECT_TRUE(log.contains("bad.png"));
    EXPECT_EQ(frames()->spriteFrameByName("good.png")->getRect(), eng::Rect(1, 2, 3, 4));
}

TEST_F(PicturesTest, SpritesTakeTheirSizeFromWhatTheyShow) {
    eng::testing::writePng(folders, "img/hero.png", 120, 80);
    EXPECT_EQ(eng::Sprite::create("img/nothing.png"), nullptr);
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    eng::Sprite* empty = eng::Sprite::create();
    EXPECT_EQ(empty->getContentSize(), eng::Size(0, 0));
    EXPECT_EQ(empty->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    eng::Sprite* whole = eng::Sprite::create("img/hero.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), eng::Size(120, 80));
    eng::Sprite* part = eng::Sprite::create("img/hero.png", eng::Rect(10, 10, 30, 20));
    EXPECT_EQ(part->getContentSize(), eng::Size(30, 20));
    // Showing another frame replaces the content size, here from 30 x 20 to 65 x 75.
    part->setDisplayFrame(eng::SpriteFrame::create("img/hero.png", eng::Rect(0, 0, 65, 75)));
    EXPECT_EQ(part->getContentSize(), eng::Size(65, 75));
    // Mirror by a negative scale; tint by colour.
    whole->setScaleX(-1.0f);
    // The box of a mirrored sprite keeps a positive width: 120 times -1 is reported as 120.
    EXPECT_FLOAT_EQ(whole->boundingBox().size.width, 120.0f);
    whole->setColor(eng::Color3B(255, 0, 0));
    EXPECT_EQ(whole->getColor(), eng::Color3B(255, 0, 0));
}

TEST_F(PicturesTest, NineSliceSpriteKeepsAPreferredSize) {
    eng::testing::writePng(folders, "img/unpackimg/blank.png", 30, 30);
    EXPECT_EQ(eng::NineSliceSprite::create("img/unpackimg/none.png"), nullptr);
    eng::NineSliceSprite* s = eng::NineSliceSprite::create("img/unpackimg/blank.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Size(30, 30));
    EXPECT_EQ(s->getOriginalSize(), eng::Size(30, 30));
    s->setPreferredSize(eng::Size(444, 180));
    EXPECT_EQ(s->getContentSize(), eng::Size(444, 180));
    EXPECT_EQ(s->getPreferredSize(), eng::Size(444, 180));
    // The new frame changes only the original size, to 10 x 10. A layout that set a preferred size
    // therefore survives a change of picture.
    s->setSpriteFrame(eng::SpriteFrame::create("img/unpackimg/blank.png", eng::Rect(0, 0, 10, 10)));
    EXPECT_EQ(s->getContentSize(), eng::Size(444, 180));  // the preferred size stays
    EXPECT_EQ(s->getOriginalSize(), eng::Size(10, 10));
}

TEST_F(PicturesTest, AtlasLabelsShowOneCellPerCharacter) {
    eng::testing::writePng(folders, "img/num.png", 220, 27);
    EXPECT_EQ(eng::LabelAtlas::create("1", "img/none.png", 22, 27, '0'), nullptr);
    // The picture is 220 wide, so cells of 22 give ten digits starting at '0'. A character's cell
    // is its distance from that start, so \"42\" shows cells 4 and 2 and is 2 x 22 = 44 wide.
    eng::LabelAtlas* level = eng::LabelAtlas::create("42", "img/num.png", 22, 27, '0');
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getContentSize(), eng::Size(44, 27));
    EXPECT_EQ(level->cellIndexes(), (std::vector<int>{4, 2}));
    level->setString("1090");
    EXPECT_EQ(level->getString(), "1090");
    // The size follows the new text at once: four characters of 22 make 88.
    EXPECT_EQ(level->getContentSize(), eng::Size(88, 27));
}

}  // namespace
