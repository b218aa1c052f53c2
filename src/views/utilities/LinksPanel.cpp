/*
 * Keeps the saved web links: typed text becomes a stored record, and a tap on a row hands its
 * address on to be opened. The store holds the truth: saving and deleting write to it through the
 * outer document and then call loadLinks, which refills the model behind the list. The delegate
 * and the list report a tap by its row index, and the handlers look the record up in the model
 * with it.
 */
#include "views/utilities/LinksPanel.h"

#include "views/common/TouchList.h"
#include "views/utilities/LinkRowDelegate.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The stored text read as a browser's address bar reads it ("metrolisboa.pt" is
// http://metrolisboa.pt); empty when it reads as no address, such as words with spaces or
// a web scheme with no host, which no browser could open.
QUrl webAddress(const QString &stored)
{
    const QUrl url = QUrl::fromUserInput(stored);
    // A host is demanded for http and https only, because other schemes, such as mailto, have
    // none.
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return url.isValid() && !(web && url.host().isEmpty()) ? url : QUrl();
}

} // namespace

LinksPanel::LinksPanel(TabView *outerDocument)
    : UtilitiesPanel(QStringLiteral("pnlLinks"), outerDocument)
    , m_txtNewLinkName(makeField(QStringLiteral("txtNewLinkName"), tr("Enter Name for Link")))
    , m_txtNewLinkURL(makeField(QStringLiteral("txtNewLinkURL"), tr("Enter URL")))
    , m_btnSaveLink(makeIconButton(QStringLiteral("btnSaveLink"), QStringLiteral("add"),
                                   tr("Save the link")))
    , m_lstLinks(new QListView)
    , m_model(new RecordListModel<Link>(&LinkRowDelegate::lines, this))
{
    m_follower = followList(DataEvents::ListKind::Links, [this] { loadLinks(); });
    m_txtNewLinkURL->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
    m_model->setPictureFunction(&LinkRowDelegate::picture);
    m_lstLinks->setObjectName(QStringLiteral("lstLinks"));
    m_lstLinks->setModel(m_model);
    makeTouchList(m_lstLinks);
    auto *rows = new LinkRowDelegate(m_lstLinks, this);
    connect(m_lstLinks, &QListView::clicked, this, &LinksPanel::lstLinks_clickHandler);
    connect(rows, &RowDelegate::iconClicked, this, &LinksPanel::deleteLink);
    addEmptyHint(m_lstLinks, tr("No links saved yet.\nAdd a name and its address above."));

    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(m_txtNewLinkURL, 1);
    urlRow->addWidget(m_btnSaveLink);
    // The fields, the button and the list are created without a parent; this layout makes the
    // panel their parent, and so their owner.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 0);
    layout->addWidget(m_txtNewLinkName);
    layout->addLayout(urlRow);
    layout->addWidget(m_lstLinks, 1);

    connect(m_btnSaveLink, &QToolButton::clicked, this, &LinksPanel::saveLink);
    connect(m_txtNewLinkURL, &QLineEdit::returnPressed, this, &LinksPanel::saveLink);
}

void LinksPanel::loadLinks()
{
    // This call reads the list anyway, so a re-read still asked of the follower is withdrawn.
    m_follower->cancel();
    m_model->setRecords(outerDocument()->dbsrv.getLinks());
}

void LinksPanel::saveLink()
{
    if (m_txtNewLinkName->text().isEmpty() || m_txtNewLinkURL->text().isEmpty()) {
        outerDocument()->showMessage(tr("A Name and URL is required."));
        return;
    }
    // The fields are cleared only after createLink has returned, so if it throws, the typed text
    // is still there for another try.
    outerDocument()->guarded([this] {
        // The address is kept as typed; whether it opens is the browser's to say.
        Link link;
        link.name = m_txtNewLinkName->text();
        link.url = m_txtNewLinkURL->text();
        outerDocument()->dbsrv.createLink(link);
        m_txtNewLinkName->clear();
        m_txtNewLinkURL->clear();
        m_txtNewLinkName->setPlaceholderText(tr("Enter Name for Link"));
        m_txtNewLinkURL->setPlaceholderText(tr("Enter URL"));
        loadLinks();
    });
}

void LinksPanel::lstLinks_clickHandler(const QModelIndex &row)
{
    const QString stored = m_model->record(row.row()).url;
    const QUrl url = webAddress(stored);
    if (url.isEmpty()) {
        outerDocument()->showMessage(tr("“%1” cannot be opened as a web address.").arg(stored));
        return;
    }
    openAddress(url, stored);
}

void LinksPanel::deleteLink(const QModelIndex &row)
{
    // The id is taken now and captured by value: the deletion waits for the user's answer, and by
    // then the row may hold another link.
    const int id = m_model->record(row.row()).id;
    confirmDelete(tr("Delete Link"), tr("Are you sure you want to delete this link?"), [this, id] {
        outerDocument()->dbsrv.deleteLink(id);
        loadLinks();
    });
}
