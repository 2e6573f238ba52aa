/*
 * Parses a layout file and builds its node tree by recursion, then reads its timelines and finally
 * runs the root's loaded hook and any autoplay sequence. readNode creates a node, applies its
 * properties, reads its children and binds its member, passing down a Frame that tells which
 * document root the names below belong to. A sub-file is read by a reader of its own, which shares
 * the library and receives a copy of the include chain. Errors go through fail and travel up as
 * null or false, which ends the read.
 */
#include "engine/LayoutReader.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutBinding.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"

namespace eng {

// The document root that members and selectors bind to, with its class name for messages. Frames
// live on the stack of readNode and are passed down by pointer, so they are valid only during the
// recursion.
struct LayoutReader::Frame {
    Node* root;
    std::string className;
};

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library) {
    LayoutReader* r = new LayoutReader;
    // The reader keeps its own reference to the library, given up in the destructor.
    if (library) library->retain();
    r->library_ = library;
    r->autorelease();
    return r;
}

LayoutReader::~LayoutReader() {
    releaseAndClear(animationManager_);
    releaseAndClear(library_);
}

void LayoutReader::fail(int line, const std::string& message) {
    // Only the first failure of a read is logged, which is the innermost one. A sub-file's reader
    // has its own flag, so a broken sub-file gives one line for itself and one for the file that
    // includes it.
    if (failed_) return;
    failed_ = true;
    log("[ERROR] layout %s:%d: %s", file_.c_str(), line, message.c_str());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& path) {
    failed_ = false;
    file_ = path;
    releaseAndClear(animationManager_);
    // Made before anything can fail, so the manager is there even after a failed read. A fresh one
    // per read keeps the timelines of an earlier file out.
    animationManager_ = LayoutAnimationManager::create();
    animationManager_->retain();
    if (!library_) {
        log("[ERROR] layout %s: no loader library", path.c_str());
        return nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    std::string content;
    if (path.empty() || !files->readFile(full, content)) {
        log("[ERROR] layout %s: the file cannot be read (%s)", path.c_str(), full.c_str());
        return nullptr;
    }
    // Added before the nodes are read, so that a sub-file anywhere below that names this file is
    // recognised.
    includeChain_.push_back(full);

    tinyxml2::XMLDocument doc;
    if (doc.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS) {
        fail(doc.ErrorLineNum(), std::string("malformed XML: ") + doc.ErrorStr());
        return nullptr;
    }
    const tinyxml2::XMLElement* top = doc.RootElement();
    if (!top || std::strcmp(top->Name(), "layout") != 0) {
        fail(top ? top->GetLineNum() : 1, "the root element must be <layout>");
        return nullptr;
    }
    for (const tinyxml2::XMLAttribute* a = top->FirstAttribute(); a; a = a->Next()) {
        if (std::strcmp(a->Name(), "version") != 0 || std::strcmp(a->Value(), "1") != 0) {
            fail(top->GetLineNum(), std::string("<layout> takes only version=\"1\", not ") + a->Name() + "=\"" +
                                        a->Value() + "\"");
            return nullptr;
        }
    }
    const tinyxml2::XMLElement* rootElement = nullptr;
    // The top level is checked in full before any node is created, so a stray element or a second
    // root fails without building a tree.
    for (const tinyxml2::XMLElement* e = top->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "node") == 0) {
            if (rootElement) {
                fail(e->GetLineNum(), "a layout has exactly one root <node>");
                return nullptr;
            }
            rootElement = e;
        } else if (std::strcmp(e->Name(), "timeline") != 0) {
            fail(e->GetLineNum(), std::string("unexpected element <") + e->Name() + ">");
            return nullptr;
        }
    }
    if (!rootElement) {
        fail(top->GetLineNum(), "a layout has exactly one root <node>");
        return nullptr;
    }
    Node* root = readNode(rootElement, nullptr, nullptr);
    if (!root) return nullptr;
    animationManager_->setRootNode(root);
    // Timelines come after the tree because the root node resolves their selectors and is the
    // target of their callbacks.
    if (!readTimelines(top, root)) return nullptr;

    // The hook runs once the timelines are known but before autoplay starts, so it can already
    // find the sequences or set a delegate on the manager.
    if (LayoutLoadListener* listener = dynamic_cast<LayoutLoadListener*>(root)) {
        listener->onLayoutLoaded(root, library_->getNodeLoader(rootElement->Attribute("class")));
    }
    if (!animationManager_->getAutoPlaySequenceName().empty()) {
        animationManager_->runAnimationsForSequenceNamed(animationManager_->getAutoPlaySequenceName());
    }
    return root;
}

Node* LayoutReader::readNode(const tinyxml2::XMLElement* element, Node* parent, Frame* enclosing) {
    int line = element->GetLineNum();
    const char* classAttr = element->Attribute("class");
    if (!classAttr || !*classAttr) {
        fail(line, "a <node> without a class");
        return nullptr;
    }
    std::string className = classAttr;
    NodeLoader* loader = library_->getNodeLoader(className);
    if (!loader) {
        fail(line, "unknown class \"" + className + "\"");
        return nullptr;
    }
    LayoutContext::Attributes attributes;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        // The class is left out because it has already chosen the loader; the other attributes
        // keep their order in the file.
        if (std::strcmp(a->Name(), "class") != 0) attributes.emplace_back(a->Name(), a->Value());
    }
    const bool isSubFile = className == "SubFile";

    Node* node = nullptr;
    if (isSubFile) {
        const char* file = element->Attribute("file");
        if (!file || !*file) {
            fail(line, "a SubFile node needs a file");
            return nullptr;
        }
        if (element->FirstChildElement()) {
            fail(line, "a SubFile node has no child nodes");
            return nullptr;
        }
        std::string full = FileUtils::getInstance()->fullPathForFilename(file);
        // If a includes b and b includes a, the chain holds a and b when the second a is met, so
        // the read stops there. Full paths are compared, so two spellings that resolve to the same
        // path match.
        if (std::find(includeChain_.begin(), includeChain_.end(), full) != includeChain_.end()) {
            fail(line, std::string("sub-file \"") + file + "\" includes itself");
            return nullptr;
        }
        LayoutReader* sub = LayoutReader::create(library_);
        // A copy, not a shared list: two sibling nodes may include the same file, since neither
        // sees what the other added.
        sub->includeChain_ = includeChain_;
        node = sub->readNodeGraphFromFile(file);
        if (!node) {
            fail(line, std::string("sub-file \"") + file + "\" cannot be read");
            return nullptr;
        }
        // A user object that the sub-file's root already has is kept; the manager is then not
        // attached.
        if (!node->getUserObject()) node->setUserObject(sub->getAnimationManager());
    } else {
        node = loader->createNode(parent, this);
        if (!node) {
            fail(line, "class \"" + className + "\" made no node");
            return nullptr;
        }
    }

    // The file's root opens a new frame whatever its class, and a nested node does so when its
    // class is not standard. A sub-file never does: its own reader has already bound its inside.
    const bool newRoot = !isSubFile && (!enclosing || !NodeLoaderLibrary::isStandardClass(className));
    Frame own{node, className};
    // A nested document root's own selectors and member belong to the root around it, while its
    // children bind to the node itself. Only the file's root, with nothing around it, binds its
    // selectors to itself.
    Frame* bindFrame = enclosing ? enclosing : &own;
    Frame* childFrame = newRoot ? &own : enclosing;
    LayoutContext context(file_, line, className, bindFrame->root, bindFrame->className);
    context.setAttributes(&attributes);

    // The first pass applies the properties common to nodes, the second those of the class, so the
    // class's loader finds the common ones set whatever order the attributes were written in.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& a : attributes) {
            // Both are handled elsewhere: the member is bound after the children, and the file has
            // already been read.
            if (a.first == "member" || (isSubFile && a.first == "file")) continue;
            bool common = NodeLoader::isNodeProperty(a.first);
            if ((pass == 0) != common) continue;
            PropertyResult result = PropertyResult::Unknown;
            if (common) {
                // On a sub-file these apply to the root node that its file produced, after the
                // properties set in that file.
                result = loader->applyNodeProperty(node, a.first, a.second, context);
            } else if (!isSubFile) {
                result = loader->applyProperty(node, a.first, a.second, context);
            }
            // A sub-file's other attributes were not tried on a loader, so they end here as
            // unknown too.
            if (result == PropertyResult::Unknown) {
                fail(line, "class \"" + className + "\" has no property \"" + a.first + "\"");
                return nullptr;
            }
            if (result == PropertyResult::Invalid) {
                fail(line, "property \"" + a.first + "\" of class \"" + className + "\": bad value \"" + a.second +
                               "\" (" + context.error() + ")");
                return nullptr;
            }
        }
    }

    for (const tinyxml2::XMLElement* e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "node") != 0) {
            fail(e->GetLineNum(), std::string("unexpected element <") + e->Name() + "> in a node");
            return nullptr;
        }
        Node* child = readNode(e, node, childFrame);
        if (!child) return nullptr;
        // The child joins its parent only when its own subtree is complete, so its properties and
        // loaded hook are handled while it is still unattached.
        node->addChild(child);
    }

    // The file's root is left out here because its hook has to wait for the timelines. A nested
    // root's hook runs after its children are bound but before its own member is bound to the
    // enclosing root.
    if (newRoot && enclosing) {
        if (LayoutLoadListener* listener = dynamic_cast<LayoutLoadListener*>(node)) {
            listener->onLayoutLoaded(node, loader);
        }
    }
    if (const std::string* member = context.attribute("member")) {
        if (!enclosing) {
            // An unbound member is only a warning, and the node stays in the tree.
            context.warn("member \"" + *member + "\" on the file's root binds to nothing");
        } else {
            Ref* target = enclosing->root;
            LayoutMemberAssigner* assigner = dynamic_cast<LayoutMemberAssigner*>(target);
            if (!assigner || !assigner->assignLayoutMember(target, member->c_str(), node)) {
                context.warn("member \"" + *member + "\" is not bound by class \"" + enclosing->className + "\"");
            }
        }
    }
    return node;
}

bool LayoutReader::readTimelines(const tinyxml2::XMLElement* top, Node* root) {
    LayoutSelectorResolver* resolver = dynamic_cast<LayoutSelectorResolver*>(root);
    // The caller has already found the root node element, so this lookup cannot give null.
    const char* rootClass = top->FirstChildElement("node")->Attribute("class");
    for (const tinyxml2::XMLElement* e = top->FirstChildElement("timeline"); e;
         e = e->NextSiblingElement("timeline")) {
        int line = e->GetLineNum();
        LayoutAnimationManager::Timeline timeline;
        const char* name = e->Attribute("name");
        float duration = 0.0f;
        if (!name || !*name) {
            fail(line, "a <timeline> needs a name");
            return false;
        }
        // Checked here because addTimeline would silently replace the earlier timeline of that
        // name.
        if (animationManager_->getTimeline(name)) {
            fail(line, std::string("timeline \"") + name + "\" is named twice");
            return false;
        }
        const char* durationText = e->Attribute("duration");
        if (!durationText || !LayoutValue::toFloat(durationText, duration) || duration < 0.0f) {
            fail(line, std::string("timeline \"") + name + "\" needs a duration of 0 or more seconds");
            return false;
        }
        timeline.name = name;
        timeline.duration = duration;
        for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
            std::string an = a->Name();
            if (an == "name" || an == "duration") continue;
            bool autoplay = false;
            if (an != "autoplay" || !LayoutValue::toBool(a->Value(), autoplay)) {
                fail(line, "a <timeline> takes name, duration and autoplay=\"true|false\", not " + an);
                return false;
            }
            if (autoplay) {
                // A second autoplay="true" fails the read, while autoplay="false" is accepted and
                // changes nothing.
                if (!animationManager_->getAutoPlaySequenceName().empty()) {
                    fail(line, "only one timeline plays on its own");
                    return false;
                }
                animationManager_->setAutoPlaySequenceName(name);
            }
        }
        for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            float time = 0.0f;
            const char* selector = c->Attribute("selector");
            const char* timeText = c->Attribute("time");
            // Both ends are allowed: with a duration of 2, times 0 and 2 pass and 2.5 fails the
            // read.
            if (std::strcmp(c->Name(), "callback") != 0 || !selector || !*selector || !timeText ||
                !LayoutValue::toFloat(timeText, time) || time < 0.0f || time > duration) {
                fail(c->GetLineNum(), "a timeline holds <callback time=\"seconds within it\" selector=\"name\"/>");
                return false;
            }
            CallFuncNSelector resolved = resolver ? resolver->resolveCallFuncSelector(root, selector) : nullptr;
            if (!resolved) {
                log("[WARN] layout %s:%d: callback \"%s\" is not resolved by class \"%s\"", file_.c_str(),
                    c->GetLineNum(), selector, rootClass ? rootClass : "");
                // Only this callback is dropped; the timeline keeps its duration and its other
                // callbacks.
                continue;
            }
            timeline.callbacks.push_back(LayoutAnimationManager::Callback{time, root, resolved, selector});
        }
        animationManager_->addTimeline(timeline);
    }
    return true;
}

}  // namespace eng
