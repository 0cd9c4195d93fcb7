/*
 * Stands in for the user: each dialog call is recorded first and then takes the next answer from
 * the queue of its own kind. Message, input and file answers are therefore ordered only among
 * themselves.
 */
#include "tests/support/ScriptedPrompter.h"

namespace vnt::test {

ScriptedPrompter::ScriptedPrompter() : previous_(&prompter()) {
    setPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter() {
    setPrompter(nullptr);
}

Button ScriptedPrompter::message(const MessageRequest& request) {
    messages_.append(request);
    return messageAnswers_.isEmpty() ? Button::None : messageAnswers_.dequeue();
}

bool ScriptedPrompter::input(const InputRequest& request, QString& value) {
    inputs_.append(request);
    if (inputAnswers_.isEmpty())
        return false;
    const auto answer = inputAnswers_.dequeue();
    // On a cancel the caller's value stays as it was.
    if (answer.first)
        value = answer.second;
    return answer.first;
}

QString ScriptedPrompter::chooseFile(const FileRequest& request) {
    files_.append(request);
    return fileAnswers_.isEmpty() ? QString() : fileAnswers_.dequeue();
}

QStringList ScriptedPrompter::messageTexts() const {
    QStringList texts;
    for (const auto& m : messages_)
        texts.append(m.text);
    return texts;
}

// Forgets the recorded requests only; answers still queued remain for later dialogs.
void ScriptedPrompter::clear() {
    messages_.clear();
    inputs_.clear();
    files_.clear();
}

} // namespace vnt::test
