/*
 * Shows a post's text, link and picture, and finishes in one of two ways. Share saves the picture
 * through the gallery service, copies the message and closes with Done; Cancel just closes. Either
 * way Close passes the result to the callback given to Show.
 */
#include "platform/desktop/ShareCard.h"

#include "platform/device/Application.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

namespace kv {

void ShareCard::Describe(Fields& fields) {
    fields.Required("picture", picture);
    fields.Required("message", message);
    fields.Required("hint", hint);
    fields.Action("Share", [this] { Share(); });
    fields.Action("Cancel", [this] { Close(ShareResult::Cancelled); });
}

void ShareCard::Show(SharePost newPost, std::function<void(ShareResult)> whenClosed) {
    post = std::move(newPost);
    done = std::move(whenClosed);
    message->text = Message();
    // A picture that cannot be read leaves the template's own sprite in place.
    if (auto image = Image::Read(post.jpg)) picture->sprite = Sprite(std::make_shared<Texture>(std::move(*image)));
}

std::string ShareCard::Message() const {
    return post.link.empty() ? post.text : post.text + ' ' + post.link;
}

void ShareCard::Share() {
    if (!post.jpg.empty() && !Services().gallery->Save(post.jpg, post.text, post.link)) {
        // The card stays open and the callback waits, so the player can try again or cancel.
        hint->text = "The picture could not be saved.";
        return;
    }
    Application::SetClipboard(Message());
    Close(ShareResult::Done);
}

void ShareCard::Close(ShareResult result) {
    Object().Destroy();
    if (done) done(result);
}

}  // namespace kv
