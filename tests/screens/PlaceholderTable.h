#pragma once
// Tables of stand-in screens and services for the tests: each screen by its
// class name with the layout it opens from, and each operation that only
// records that it was called.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/PlaceholderCalls.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

namespace placeholders {

// One operation that records its call under "Class::Operation".
template <class T>
using Operation = std::pair<const char*, std::function<void(T*)>>;

struct ScreenCase {
    std::string className;
    // Opened from this layout file; a screen the registry has no path for is
    // made by its loader instead.
    const char* layout = nullptr;
    bool byLoader = false;
    // The open screen of the case's type among the UI layer's children, or null.
    std::function<eng::Node*()> find;
    // Runs every operation on the screen; answers the names that were not
    // recorded exactly once.
    std::function<std::vector<std::string>(eng::Node*)> runOperations;
};

// The layout the registry gives for a class name (null when none).
inline const char* RegistryPath(const char* className) {
    return cvCcbMgr::mCcbMgr ? cvCcbMgr::mCcbMgr->GetPath(className) : nullptr;
}

template <class T>
ScreenCase MakeCase(const char* className, std::vector<Operation<T>> operations) {
    ScreenCase c;
    c.className = className;
    c.find = [] { return static_cast<eng::Node*>(kxUIMgr::FindUI<T>()); };
    c.runOperations = [className, operations](eng::Node* node) {
        std::vector<std::string> missing;
        T* screen = dynamic_cast<T*>(node);
        for (const Operation<T>& op : operations) {
            const std::string name = std::string(className) + "::" + op.first;
            const int before = PlaceholderCallCount(name);
            if (screen) op.second(screen);
            if (PlaceholderCallCount(name) != before + 1) missing.push_back(name);
        }
        return missing;
    };
    return c;
}

// A screen opened from `layout`, or from the registry's path of its class name when none is given.
template <class T>
ScreenCase Screen(const char* className, std::vector<Operation<T>> operations = {}, const char* layout = nullptr) {
    ScreenCase c = MakeCase<T>(className, std::move(operations));
    c.layout = layout ? layout : RegistryPath(className);
    return c;
}

// A screen without a registered layout, made by the loader of its class name.
template <class T>
ScreenCase ByLoader(const char* className, std::vector<Operation<T>> operations = {}) {
    ScreenCase c = MakeCase<T>(className, std::move(operations));
    c.byLoader = true;
    return c;
}

// Opens each screen of the table by its class name, finds it by its type
// and runs its operations.
inline void ExpectScreensOpen(const std::vector<ScreenCase>& cases) {
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.className);
        eng::Node* opened = nullptr;
        if (c.byLoader) {
            EXPECT_EQ(RegistryPath(c.className.c_str()), nullptr);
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
        EXPECT_EQ(c.runOperations(opened), std::vector<std::string>());
        kxUIMgr::CloseAllUI();
        EXPECT_EQ(c.find(), nullptr);
    }
}

// A service operation that only records its call, with the name it records.
struct CallCase {
    std::string name;
    std::function<void()> call;
};

inline void ExpectCallsRecorded(const std::vector<CallCase>& cases) {
    for (const CallCase& c : cases) {
        const int before = PlaceholderCallCount(c.name);
        c.call();
        EXPECT_EQ(PlaceholderCallCount(c.name), before + 1) << c.name;
    }
}

}  // namespace placeholders
