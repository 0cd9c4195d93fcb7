#pragma once

#include "platform/core/Prompter.h"

#include <QList>
#include <QQueue>

namespace vnt::test {

// Answers dialogs from a queue and records every request, so tests can check the exact
// Dutch texts. Installs itself for its lifetime. An unexpected dialog (empty queue)
// answers None / cancel and is still recorded.
class ScriptedPrompter final : public Prompter {
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    // Queue answers in the order the dialogs will appear.
    void answerMessage(Button button) { messageAnswers_.enqueue(button); }
    void answerInput(const QString& value) { inputAnswers_.enqueue({true, value}); }
    void cancelInput() { inputAnswers_.enqueue({false, {}}); }
    void answerFile(const QString& path) { fileAnswers_.enqueue(path); }

    Button message(const MessageRequest& request) override;
    bool input(const InputRequest& request, QString& value) override;
    QString chooseFile(const FileRequest& request) override;

    const QList<MessageRequest>& messages() const { return messages_; }
    QStringList messageTexts() const;
    const QList<InputRequest>& inputs() const { return inputs_; }
    const QList<FileRequest>& files() const { return files_; }
    void clear();

private:
    QQueue<Button> messageAnswers_;
    QQueue<QPair<bool, QString>> inputAnswers_;
    QQueue<QString> fileAnswers_;
    QList<MessageRequest> messages_;
    QList<InputRequest> inputs_;
    QList<FileRequest> files_;
    Prompter* previous_ = nullptr;
};

} // namespace vnt::test
