#pragma once
// Tables of screens for the tests: each screen by its class name, opened from
// its layout (or made by its loader when the registry has no layout for it),
// found by its type among the UI layer's children and gone after all screens
// close.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

namespace screen_table {

struct ScreenCase {
    std::string className;
    // Opened from this layout file; a screen the registry has no path for is
    // made by its loader instead.
    const char* layout = nullptr;
    bool byLoader = false;
    // The open screen of the case's type among the UI layer's children, or null.
    std::function<eng::Node*()> find;
};

template <class T>
ScreenCase MakeCase(const char* className) {
    ScreenCase c;
    c.className = className;
    c.find = [] { return static_cast<eng::Node*>(kxUIMgr::FindUI<T>()); };
    return c;
}

// A screen opened from `layout`, or from the registry's path of its class name when none is given.
template <class T>
ScreenCase Screen(const char* className, const char* layout = nullptr) {
    ScreenCase c = MakeCase<T>(className);
    c.layout = layout ? layout : cvCcbMgr::PathOf(className);
    return c;
}

// A screen without a registered layout, made by the loader of its class name.
template <class T>
ScreenCase ByLoader(const char* className) {
    ScreenCase c = MakeCase<T>(className);
    c.byLoader = true;
    return c;
}

// Opens each screen of the table by its class name, finds it by its type
// and closes it again.
inline void ExpectScreensOpen(const std::vector<ScreenCase>& cases) {
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.className);
        eng::Node* opened = nullptr;
        if (c.byLoader) {
            EXPECT_EQ(cvCcbMgr::PathOf(c.className.c_str()), nullptr);
            eng::NodeLoader* loader = kxCcbControl::GetLoaderLibrary()->getNodeLoader(c.className);
            ASSERT_NE(loader, nullptr);
            opened = loader->createNode(nullptr, nullptr);
            if (opened) kxUIMgr::GetUILayer()->addChild(opened);
        } else {
            ASSERT_NE(c.layout, nullptr);
            opened = kxUIMgr::CreateUI(c.layout, kxUIMgr::LAYOUT_CENTER);
        }
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(c.find(), opened);
        kxUIMgr::CloseAllUI();
        EXPECT_EQ(c.find(), nullptr);
    }
}

}  // namespace screen_table
