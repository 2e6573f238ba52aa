/*
 * Registers the application in a process-wide pointer on construction, so `getInstance` answers
 * null before that and after the registered one is destroyed.
 */
#include "engine/Application.h"

#include "engine/Log.h"

namespace eng {
namespace {
Application* g_application = nullptr;
}

Application::Application() {
    if (g_application) ENG_ASSERT_LOG("a second Application was created");
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

}  // namespace eng
