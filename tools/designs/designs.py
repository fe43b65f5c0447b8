"""Content and page skeletons of the bundled designs 5 to 12.

Region content stays in the plain tags the region editor writes (p, h1-h3, strong, em, lists,
links, pictures, line breaks): each design styles its regions through the region containers.
Pictures inside regions use the names every design ships (about, map, photo1 ... photo5).
"""


def pics(alts):
    return " ".join('<img src="bin/photo%d.jpg" alt="%s" width="320" height="240">' % (i + 1, a)
                    for i, a in enumerate(alts))


class Restaurant:
    FOLDER = 5
    NAME = "Osteria Lume"
    KEYWORDS = "restaurant, Italian food, trattoria, pasta, wood oven, dinner, Calder Bridge"
    MAIN_MENU, MAIN_MENU_ATTRS = 2, 'class="mainnav"'
    SECOND_MENU, SECOND_MENU_ATTRS = "2b", 'class="footnav"'
    BRAND = """
<p>Osteria Lume</p>
<p>Kitchen &amp; wine bar &middot; since 2009</p>
"""
    ASIDE = """
<h3>Opening times</h3>
<p>Tuesday &ndash; Thursday<br>17:30 &ndash; 22:00</p>
<p>Friday &amp; Saturday<br>12:00 &ndash; 23:00</p>
<p>Sunday lunch<br>12:00 &ndash; 16:00</p>
<h3>Book a table</h3>
<p>01632 960 721<br>tavola@example.com</p>
"""
    BAND = """
<h2>Sunday lunch at the long table</h2>
<p>Four courses to share, passed down the table the way we eat at home. &pound;32 a head, children half price.</p>
<p><a href="contact-us.php">Reserve your seats</a></p>
"""
    FOOTNOTE = """
<p>&copy; 2026 Osteria Lume &middot; 3 Canal Row, Calder Bridge &middot; tavola@example.com</p>
"""
    BODY = """
<body>
<header class="masthead">
<div class="wrap masthead-inner">
<div class="brand">
%(r1)s
</div>
%(menu)s
</div>
</header>
<div class="hero"></div>
<main class="wrap layout">
<article class="content">
%(r2)s
</article>
<aside class="hours">
%(r3)s
</aside>
</main>
<section class="band">
<div class="wrap">
%(r5)s
</div>
</section>
<footer class="sitefoot">
<div class="wrap foot-inner">
%(menu2)s
<div class="footnote">
%(r4)s
</div>
</div>
</footer>
</body>
"""
    PAGES = {
        "index": {"description": "Osteria Lume is a family Italian kitchen and wine bar by the canal in Calder Bridge: fresh pasta, wood-fired dishes and regional wines.",
                  "body": """
<h1>Fresh pasta, fire and good company</h1>
<p>Every morning we roll the pasta by hand, light the wood oven and write the day&rsquo;s menu on the board. By evening the room is full of the smell of garlic, rosemary and bread.</p>
<p>""" + pics(["Hand-made tagliatelle", "Bread from the wood oven"]) + """</p>
<h2>Tonight from the kitchen</h2>
<ul>
<li><strong>Tagliatelle al rag&ugrave;</strong> &ndash; slow-cooked for six hours</li>
<li><strong>Burrata</strong> with roasted tomatoes and basil oil</li>
<li><strong>Branzino</strong> baked whole in the wood oven</li>
<li><strong>Tiramis&ugrave;</strong> made the way Nonna Lia taught us</li>
</ul>
<p>Groups of up to twenty are welcome. <a href="contact-us.php">Book your table</a>.</p>
"""},
        "about-us": {"description": "The story of Osteria Lume, the family who cook there and the farms that supply the kitchen.",
                     "body": """
<h1>Our story</h1>
<p>Lia and Marco Ferri opened Osteria Lume in an old canal warehouse in 2009, with six tables, one oven and recipes from their grandmother&rsquo;s kitchen in Emilia.</p>
<p><img src="bin/about.jpg" alt="The dining room at dusk" width="720" height="480"></p>
<h2>From the farm to the table</h2>
<p>Our flour is milled in Northdale, our vegetables come from two farms up the valley and our cheese and wine from small producers we visit every year.</p>
<h2>The people</h2>
<p>Eleven of us cook, serve and wash up here, and most of us have been here for more than five years. We still eat together before every service.</p>
"""},
        "picture-gallery": {"description": "Pictures of the dishes, the dining room and the kitchen of Osteria Lume.",
                            "body": """
<h1>From our kitchen</h1>
<p>A few plates from this season&rsquo;s menu and a look around the room.</p>
<p>""" + pics(["Tagliatelle with ragu", "Bread from the wood oven", "A glass of red wine", "Lemon tart", "The long table"]) + """</p>
"""},
        "contact-us": {"description": "Book a table at Osteria Lume: address, opening times and telephone number.",
                       "body": """
<h1>Book a table</h1>
<p>Call us or send an e-mail and we will confirm your booking the same day. Walk-ins are always welcome at the bar.</p>
<p><img src="bin/map.jpg" alt="Map of Canal Row" width="720" height="405"></p>
<h2>Finding us</h2>
<p>3 Canal Row, Calder Bridge. We are beside the lock, five minutes from the station. There is parking on Wharf Street after six.</p>
<p>Telephone 01632 960 721<br>tavola@example.com</p>
"""},
    }


class Salon:
    FOLDER = 6
    NAME = "Bloom Hair &amp; Beauty"
    KEYWORDS = "hair salon, hairdresser, colour, cut and finish, beauty, nails, Westford"
    MAIN_MENU, MAIN_MENU_ATTRS = 4, 'class="mainnav"'
    SECOND_MENU, SECOND_MENU_ATTRS = "1", 'class="footnav"'
    BRAND = """
<p>Bloom</p>
<p>Hair &amp; beauty studio</p>
"""
    ASIDE = """
<h3>Price list</h3>
<ul>
<li>Cut &amp; finish &ndash; from &pound;38</li>
<li>Full colour &ndash; from &pound;65</li>
<li>Balayage &ndash; from &pound;110</li>
<li>Blow-dry &ndash; &pound;26</li>
<li>Gel manicure &ndash; &pound;30</li>
</ul>
<h3>Opening hours</h3>
<p>Tuesday &ndash; Saturday<br>9:00 &ndash; 19:00</p>
<p><a href="contact-us.php">Book an appointment</a></p>
"""
    FOOTNOTE = """
<p>&copy; 2026 Bloom Hair &amp; Beauty &middot; 22 Linden Parade, Westford &middot; hello@example.com</p>
"""
    BODY = """
<body>
<header class="masthead">
<div class="wrap masthead-inner">
<div class="brand">
%(r1)s
</div>
%(menu)s
</div>
</header>
<main class="wrap layout">
<article class="content">
%(r2)s
</article>
<aside class="prices">
%(r3)s
</aside>
</main>
<footer class="sitefoot">
<div class="wrap foot-inner">
%(menu2)s
<div class="footnote">
%(r4)s
</div>
</div>
</footer>
</body>
"""
    PAGES = {
        "index": {"description": "Bloom is a friendly hair and beauty studio in Westford: cuts, colour, balayage, blow-dries and nails.",
                  "body": """
<h1>Hair that feels like you</h1>
<p>Relaxed, unhurried appointments in a bright studio on Linden Parade. We listen first, then cut, colour and style for the way you really live.</p>
<p>""" + pics(["Soft waves after a blow-dry", "Colour mixing at the bar"]) + """</p>
<h2>What we do</h2>
<ul>
<li><strong>Cuts and styling</strong> for all hair types and lengths</li>
<li><strong>Colour</strong>: balayage, highlights, glosses and grey blending</li>
<li><strong>Beauty</strong>: manicures, brows and lashes</li>
</ul>
<p>New clients receive a free consultation and strand test. <a href="contact-us.php">Book yours today</a>.</p>
"""},
        "about-us": {"description": "Meet the stylists of Bloom Hair and Beauty and find out how we work.",
                     "body": """
<h1>About the studio</h1>
<p>Bloom opened in 2017 when stylist Jade Okafor turned a former flower shop into the salon she always wanted to work in: light, calm and welcoming.</p>
<p><img src="bin/about.jpg" alt="The styling chairs by the window" width="720" height="480"></p>
<h2>Our team</h2>
<p>Five stylists and a nail technician, each with a speciality, from curly hair to bridal styling. We train every month to keep up with new techniques.</p>
<h2>Kinder products</h2>
<p>We use vegan, cruelty-free colour and care products and recycle our foils, colour tubes and even the hair we cut.</p>
"""},
        "picture-gallery": {"description": "Cuts, colours and styles from the Bloom Hair and Beauty studio.",
                            "body": """
<h1>Recent work</h1>
<p>A few favourite looks from our chairs this season.</p>
<p>""" + pics(["Soft waves after a blow-dry", "Colour mixing at the bar", "Scissors and combs", "A fresh manicure", "The studio at night"]) + """</p>
"""},
        "contact-us": {"description": "Book an appointment at Bloom Hair and Beauty, 22 Linden Parade, Westford.",
                       "body": """
<h1>Book an appointment</h1>
<p>Call the studio or send us a message with the service you would like and two or three times that suit you.</p>
<p><img src="bin/map.jpg" alt="Map of Linden Parade" width="720" height="405"></p>
<h2>Visit us</h2>
<p>22 Linden Parade, Westford. Free parking behind the parade; step-free entrance.</p>
<p>Telephone 01632 960 254<br>hello@example.com</p>
"""},
    }


class Portfolio:
    FOLDER = 7
    NAME = "Noor Haddad"
    KEYWORDS = "product designer, UX design, portfolio, CV, user research, interface design"
    MAIN_MENU, MAIN_MENU_ATTRS = 3, 'class="mainnav"'
    SECOND_MENU, SECOND_MENU_ATTRS = "2", 'class="footnav"'
    BRAND = """
<p>Noor Haddad</p>
<p>Product designer</p>
"""
    ASIDE = """
<h3>Now</h3>
<p>Design lead at Fieldnote, a small team making software for farm co-operatives.</p>
<h3>Skills</h3>
<ul>
<li>User research</li>
<li>Interaction design</li>
<li>Design systems</li>
<li>Prototyping</li>
</ul>
<h3>Say hello</h3>
<p>noor@example.com</p>
"""
    FOOTNOTE = """
<p>&copy; 2026 Noor Haddad &middot; Available for freelance work from March</p>
"""
    BODY = """
<body>
<div class="frame">
<header class="sidebar">
<div class="brand">
%(r1)s
</div>
%(menu)s
<div class="notes">
%(r3)s
</div>
</header>
<main class="content">
%(r2)s
<footer class="sitefoot">
%(menu2)s
<div class="footnote">
%(r4)s
</div>
</footer>
</main>
</div>
</body>
"""
    PAGES = {
        "index": {"description": "Noor Haddad is a product designer who turns complicated work into simple, friendly software.",
                  "body": """
<h1>I design calm software for busy people.</h1>
<p>Ten years of turning complicated work into simple tools: booking systems, field apps and dashboards that people actually enjoy using.</p>
<h2>Selected projects</h2>
<p>""" + pics(["Field app screens", "Booking flow sketches"]) + """</p>
<ul>
<li><strong>Fieldnote</strong> &ndash; an offline-first app for farm co-operatives, 2023&ndash;now</li>
<li><strong>Harbour Health</strong> &ndash; appointment booking for forty clinics, 2020</li>
<li><strong>Ledgerly</strong> &ndash; a design system for a small accounting product, 2018</li>
</ul>
<p><a href="picture-gallery.php">See the work</a> or <a href="contact-us.php">get in touch</a>.</p>
"""},
        "about-us": {"description": "The CV of Noor Haddad: experience, education and the way she works.",
                     "body": """
<h1>About me</h1>
<p>I grew up between Amman and Manchester and studied graphic design before falling for research and interaction design.</p>
<p><img src="bin/about.jpg" alt="My desk and sketchbooks" width="720" height="480"></p>
<h2>Experience</h2>
<ul>
<li><strong>2023&ndash;now</strong> Design lead, Fieldnote</li>
<li><strong>2018&ndash;2023</strong> Senior product designer, Harbour Health</li>
<li><strong>2015&ndash;2018</strong> Interaction designer, Ledgerly</li>
</ul>
<h2>Education</h2>
<p>MA Interaction Design, Northfield School of Art, 2015<br>BA Graphic Design, Westford University, 2013</p>
"""},
        "picture-gallery": {"description": "Selected product design work by Noor Haddad: apps, systems and sketches.",
                            "body": """
<h1>Work</h1>
<p>Sketches, screens and systems from recent projects.</p>
<p>""" + pics(["Field app screens", "Booking flow sketches", "Colour and type system", "Workshop wall of notes", "Dashboard prototype"]) + """</p>
"""},
        "contact-us": {"description": "Contact Noor Haddad about freelance product design work, talks and workshops.",
                       "body": """
<h1>Let&rsquo;s talk</h1>
<p>I take on two or three freelance projects a year, and I like to speak at meetups and run research workshops. Tell me about yours.</p>
<p><img src="bin/map.jpg" alt="Map of the studio area" width="720" height="405"></p>
<h2>Studio</h2>
<p>Shared studio, 9 Mill Yard, Westford<br>noor@example.com</p>
"""},
    }


class Community:
    FOLDER = 8
    NAME = "Hollybrook Community Centre"
    KEYWORDS = "community centre, clubs, classes, events, hall hire, volunteering, Hollybrook"
    MAIN_MENU, MAIN_MENU_ATTRS = 1, 'class="mainnav"'
    SECOND_MENU, SECOND_MENU_ATTRS = "1b", 'class="footnav"'
    BRAND = """
<p>Hollybrook</p>
<p>Community Centre</p>
"""
    ASIDE = """
<h3>Open every day</h3>
<p>Monday &ndash; Saturday 8:30 &ndash; 22:00<br>Sunday 10:00 &ndash; 16:00</p>
<h3>Hire the hall</h3>
<p>The main hall seats 120 and the garden room 30. Community groups pay half price.</p>
<h3>Volunteer with us</h3>
<p>We are run by 60 neighbours. <a href="contact-us.php">Join them</a>.</p>
"""
    BAND = """
<h2>This week at the centre</h2>
<ul>
<li><strong>Monday</strong> Toddler music, 10:00</li>
<li><strong>Wednesday</strong> Repair caf&eacute;, 18:00</li>
<li><strong>Friday</strong> Community supper, 19:00</li>
<li><strong>Saturday</strong> Walking football, 9:30</li>
</ul>
"""
    FOOTNOTE = """
<p>&copy; 2026 Hollybrook Community Centre &middot; Registered charity 1099000 &middot; Meadow Road, Hollybrook</p>
"""
    BODY = """
<body>
<header class="masthead">
<div class="wrap masthead-inner">
<div class="brand">
%(r1)s
</div>
%(menu)s
</div>
</header>
<div class="hero"><div class="bunting"></div></div>
<section class="band">
<div class="wrap">
%(r5)s
</div>
</section>
<main class="wrap layout">
<article class="content">
%(r2)s
</article>
<aside class="panel">
%(r3)s
</aside>
</main>
<footer class="sitefoot">
<div class="wrap">
%(menu2)s
<div class="footnote">
%(r4)s
</div>
</div>
</footer>
</body>
"""
    PAGES = {
        "index": {"description": "Hollybrook Community Centre: clubs, classes, events and rooms to hire for everyone in Hollybrook.",
                  "body": """
<h1>A place for everyone in Hollybrook</h1>
<p>Clubs, classes, suppers and celebrations under one roof, run by neighbours for neighbours. Come in for a cup of tea and see what is on.</p>
<p>""" + pics(["The Friday supper", "Children painting in the garden room"]) + """</p>
<h2>Groups that meet here</h2>
<ul>
<li>Hollybrook Choir and the Wednesday ukulele club</li>
<li>Parent and toddler mornings</li>
<li>Chair yoga, walking football and table tennis</li>
<li>Gardening club and the community fridge</li>
</ul>
<p>Want to start a group? <a href="contact-us.php">Tell us your idea</a>.</p>
"""},
        "about-us": {"description": "About Hollybrook Community Centre: our history, our volunteers and how the centre is run.",
                     "body": """
<h1>About the centre</h1>
<p>The old school on Meadow Road became Hollybrook Community Centre in 1994, after five years of jumble sales, quiz nights and a lot of painting by local families.</p>
<p><img src="bin/about.jpg" alt="The main hall decorated for a party" width="720" height="480"></p>
<h2>Run by neighbours</h2>
<p>A committee elected every spring looks after the building and the money. Sixty volunteers open up, make tea, fix the boiler and run the groups.</p>
<h2>Open to all</h2>
<p>Step-free access throughout, a hearing loop in the main hall and a quiet room for anyone who needs a break.</p>
"""},
        "picture-gallery": {"description": "Photos of events, groups and celebrations at Hollybrook Community Centre.",
                            "body": """
<h1>Life at the centre</h1>
<p>Suppers, summer fairs and the things our groups get up to.</p>
<p>""" + pics(["The Friday supper", "Children painting in the garden room", "The summer fair", "The choir in concert", "Planting the community garden"]) + """</p>
"""},
        "contact-us": {"description": "Contact Hollybrook Community Centre about groups, room hire and volunteering.",
                       "body": """
<h1>Get in touch</h1>
<p>Pop into the office, call or send us an e-mail. We answer within two working days.</p>
<p><img src="bin/map.jpg" alt="Map of Meadow Road" width="720" height="405"></p>
<h2>Where we are</h2>
<p>Meadow Road, Hollybrook, next to the park. Buses 12 and 14 stop outside.</p>
<p>Telephone 01632 960 388<br>office@example.com</p>
"""},
    }


class Yoga:
    FOLDER = 9
    NAME = "Stillwater Yoga"
    KEYWORDS = "yoga studio, yoga classes, pilates, meditation, beginners yoga, Ashcombe"
    MAIN_MENU, MAIN_MENU_ATTRS = 2, 'class="mainnav"'
    SECOND_MENU, SECOND_MENU_ATTRS = "1", 'class="footnav"'
    BRAND = """
<p>Stillwater</p>
<p>Yoga &amp; movement</p>
"""
    ASIDE = """
<h3>Weekly timetable</h3>
<ul>
<li><strong>Mon</strong> Slow flow 7:00 &middot; Yin 19:30</li>
<li><strong>Tue</strong> Beginners 18:00</li>
<li><strong>Wed</strong> Vinyasa 7:00 &middot; Pilates 18:30</li>
<li><strong>Thu</strong> Gentle yoga 10:00</li>
<li><strong>Sat</strong> Open class 9:00</li>
</ul>
<p>Drop-in &pound;12 &middot; ten classes &pound;95</p>
"""
    FOOTNOTE = """
<p>&copy; 2026 Stillwater Yoga &middot; The Boathouse, Riverside Walk, Ashcombe</p>
"""
    BODY = """
<body>
<header class="masthead">
<div class="brand">
%(r1)s
</div>
%(menu)s
</header>
<div class="hero"></div>
<main class="column">
<article class="content">
%(r2)s
</article>
</main>
<section class="timetable">
<div class="column">
%(r3)s
</div>
</section>
<footer class="sitefoot">
%(menu2)s
<div class="footnote">
%(r4)s
</div>
</footer>
</body>
"""
    PAGES = {
        "index": {"description": "Stillwater Yoga is a small riverside studio in Ashcombe with classes for beginners and regulars.",
                  "body": """
<h1>Breathe, move, rest</h1>
<p>A small, light-filled studio by the river with classes for every body: unhurried, welcoming and never competitive.</p>
<p>""" + pics(["Morning class by the window", "Mats and blocks ready for class"]) + """</p>
<h2>New to yoga?</h2>
<p>Start with our four-week beginners course on Tuesday evenings. Mats, blocks and blankets are provided; just wear something comfortable.</p>
<p><a href="contact-us.php">Reserve a place</a></p>
"""},
        "about-us": {"description": "About Stillwater Yoga: our teachers, our studio and the styles we teach.",
                     "body": """
<h1>About Stillwater</h1>
<p>Teacher Maya Ellis opened Stillwater in the old rowing club boathouse in 2018. The windows look straight onto the water, and classes are kept small so everyone gets attention.</p>
<p><img src="bin/about.jpg" alt="The studio overlooking the river" width="720" height="480"></p>
<h2>Our teachers</h2>
<p>Four teachers with more than 3,000 hours of training between them, in hatha, vinyasa, yin and pilates.</p>
<h2>Our approach</h2>
<p>Move gently, breathe well, and leave feeling better than you arrived. Every pose has an easier and a stronger version.</p>
"""},
        "picture-gallery": {"description": "Pictures of classes and the riverside studio of Stillwater Yoga.",
                            "body": """
<h1>The studio</h1>
<p>A glimpse of classes, workshops and the view from the mats.</p>
<p>""" + pics(["Morning class by the window", "Mats and blocks ready for class", "Sunrise over the river", "A quiet corner with candles", "Tree pose"]) + """</p>
"""},
        "contact-us": {"description": "Contact Stillwater Yoga in Ashcombe to book a class or a beginners course.",
                       "body": """
<h1>Come and practise</h1>
<p>Book a class by phone or e-mail, or simply arrive ten minutes early. Your first class is free.</p>
<p><img src="bin/map.jpg" alt="Map of Riverside Walk" width="720" height="405"></p>
<h2>Find the studio</h2>
<p>The Boathouse, Riverside Walk, Ashcombe. Bicycle racks at the door; the town car park is a short walk along the river.</p>
<p>Telephone 01632 960 913<br>breathe@example.com</p>
"""},
    }


class GuestHouse:
    FOLDER = 10
    NAME = "Saltmarsh House"
    KEYWORDS = "guest house, bed and breakfast, B&amp;B, seaside holiday, rooms, Wrenhaven"
    MAIN_MENU, MAIN_MENU_ATTRS = 1, 'class="mainnav"'
    SECOND_MENU, SECOND_MENU_ATTRS = "2", 'class="footnav"'
    BRAND = """
<p>Saltmarsh House</p>
<p>Bed &amp; breakfast by the sea</p>
"""
    ASIDE = """
<h3>Stay with us</h3>
<p>Double rooms from &pound;95 a night, breakfast included.</p>
<ul>
<li>Six rooms, four with sea views</li>
<li>Check-in from 15:00</li>
<li>Dogs welcome in two rooms</li>
<li>Free parking and Wi-Fi</li>
</ul>
<p><a href="contact-us.php">Check availability</a></p>
"""
    FOOTNOTE = """
<p>&copy; 2026 Saltmarsh House &middot; 8 Beach Terrace, Wrenhaven &middot; stay@example.com</p>
"""
    BODY = """
<body>
<div class="hero">
<header class="wrap masthead">
<div class="brand">
%(r1)s
</div>
%(menu)s
</header>
</div>
<main class="wrap layout">
<article class="content">
%(r2)s
</article>
<aside class="booking">
%(r3)s
</aside>
</main>
<footer class="sitefoot">
<div class="wrap foot-inner">
<div class="footnote">
%(r4)s
</div>
%(menu2)s
</div>
</footer>
</body>
"""
    PAGES = {
        "index": {"description": "Saltmarsh House is a six-room bed and breakfast on the seafront at Wrenhaven, with sea views and home-cooked breakfasts.",
                  "body": """
<h1>Wake up to the sound of the sea</h1>
<p>A Victorian house on the seafront with six bright rooms, big breakfasts and the beach two minutes from the door.</p>
<p>""" + pics(["A sea-view double room", "Breakfast on the terrace"]) + """</p>
<h2>Why guests come back</h2>
<ul>
<li>Breakfasts cooked to order with eggs from the farm next door</li>
<li>Walks along the coast path straight from the house</li>
<li>Tips for the best fish and chips in town</li>
</ul>
<p>Planning a stay? <a href="contact-us.php">Ask us about dates</a>.</p>
"""},
        "about-us": {"description": "About Saltmarsh House, its rooms and hosts Ruth and Sam Penrose.",
                     "body": """
<h1>About the house</h1>
<p>Ruth and Sam Penrose bought the tired old boarding house on Beach Terrace in 2015 and spent two winters bringing it back to life.</p>
<p><img src="bin/about.jpg" alt="The guest lounge" width="720" height="480"></p>
<h2>The rooms</h2>
<p>Six rooms, each with its own shower room, a comfortable bed, tea and coffee, and a shelf of books about the coast.</p>
<h2>Breakfast</h2>
<p>Served from 8:00 to 9:30: full cooked breakfast, kippers, home-made granola and bread baked in the morning.</p>
"""},
        "picture-gallery": {"description": "Pictures of the rooms, breakfasts and the coast around Saltmarsh House.",
                            "body": """
<h1>Around the house</h1>
<p>The rooms, the breakfast table and the coast on our doorstep.</p>
<p>""" + pics(["A sea-view double room", "Breakfast on the terrace", "The harbour at low tide", "The lighthouse", "The beach in the evening"]) + """</p>
"""},
        "contact-us": {"description": "Book a room at Saltmarsh House, 8 Beach Terrace, Wrenhaven.",
                       "body": """
<h1>Book your stay</h1>
<p>Tell us your dates and the number of guests, and we will reply the same day with the rooms we have free.</p>
<p><img src="bin/map.jpg" alt="Map of Beach Terrace" width="720" height="405"></p>
<h2>Getting here</h2>
<p>8 Beach Terrace, Wrenhaven. Ten minutes&rsquo; walk from the station; we are happy to collect you.</p>
<p>Telephone 01632 960 537<br>stay@example.com</p>
"""},
    }


class Maker:
    FOLDER = 11
    NAME = "Fern &amp; Kiln Pottery"
    KEYWORDS = "pottery, ceramics, handmade mugs, bowls, maker, craft shop, workshops, Brackwater"
    MAIN_MENU, MAIN_MENU_ATTRS = 3, 'class="mainnav"'
    SECOND_MENU, SECOND_MENU_ATTRS = "1b", 'class="footnav"'
    BRAND = """
<p>Fern &amp; Kiln</p>
<p>Handmade pottery</p>
"""
    ASIDE = """
<h3>Shop &amp; studio</h3>
<p>Thursday &ndash; Sunday<br>10:00 &ndash; 17:00</p>
<h3>Wheel workshops</h3>
<p>Two-hour taster sessions every Saturday, &pound;45 including firing and glazing.</p>
<h3>Commissions</h3>
<p>Dinner sets, wedding gifts and pieces for cafes. <a href="contact-us.php">Ask us</a>.</p>
"""
    FOOTNOTE = """
<p>&copy; 2026 Fern &amp; Kiln Pottery &middot; Unit 2, Tannery Yard, Brackwater &middot; shop@example.com</p>
"""
    BODY = """
<body>
<header class="masthead">
<div class="wrap masthead-inner">
<div class="brand">
%(r1)s
</div>
%(menu)s
</div>
</header>
<div class="wrap hero"></div>
<main class="wrap layout">
<aside class="studio">
%(r3)s
</aside>
<article class="content">
%(r2)s
</article>
</main>
<footer class="sitefoot">
<div class="wrap foot-inner">
<div class="footnote">
%(r4)s
</div>
%(menu2)s
</div>
</footer>
</body>
"""
    PAGES = {
        "index": {"description": "Fern and Kiln makes handmade stoneware mugs, bowls and vases in a small Brackwater studio, and runs pottery workshops.",
                  "body": """
<h1>Made by hand, made to be used</h1>
<p>Stoneware mugs, bowls and vases thrown, glazed and fired in our studio in Tannery Yard. Every piece is a little different and made for everyday life.</p>
<p>""" + pics(["Speckled mugs", "A stack of bowls"]) + """</p>
<h2>In the shop this month</h2>
<ul>
<li><strong>Moss glaze mugs</strong> &pound;24 each</li>
<li><strong>Pasta bowls</strong> Set of four, &pound;88</li>
<li><strong>Bud vases</strong> Three sizes, from &pound;18</li>
</ul>
<p>Everything you see is in the studio shop. <a href="contact-us.php">Order by e-mail</a> and we post across the country.</p>
"""},
        "about-us": {"description": "About Fern and Kiln: the potters, the studio and how our stoneware is made.",
                     "body": """
<h1>About the studio</h1>
<p>Potters Elin and Joe Marsh share a former tannery workshop with two wheels, a kiln named Bertha and a very patient cat.</p>
<p><img src="bin/about.jpg" alt="Shelves of pots drying in the studio" width="720" height="480"></p>
<h2>How we work</h2>
<p>Every pot is thrown on the wheel, trimmed, fired twice and glazed with recipes we mix ourselves. A mug takes about three weeks from clay to shelf.</p>
<h2>Built to last</h2>
<p>Our stoneware is safe for the dishwasher, the microwave and the oven, and we repair anything that chips in the first year.</p>
"""},
        "picture-gallery": {"description": "Pictures of Fern and Kiln pottery: mugs, bowls, vases and the studio.",
                            "body": """
<h1>From the studio</h1>
<p>Recent pieces from the kiln and a look at the wheel.</p>
<p>""" + pics(["Speckled mugs", "A stack of bowls", "Bud vases on a shelf", "Hands at the wheel", "A teapot in blue glaze"]) + """</p>
"""},
        "contact-us": {"description": "Visit the Fern and Kiln shop and studio in Brackwater or order pottery by e-mail.",
                       "body": """
<h1>Visit or order</h1>
<p>Come and see the studio, or send us an e-mail with what you would like. We pack everything carefully in recycled paper.</p>
<p><img src="bin/map.jpg" alt="Map of Tannery Yard" width="720" height="405"></p>
<h2>Find the studio</h2>
<p>Unit 2, Tannery Yard, Brackwater. Through the arch on Bridge Street; look for the green door.</p>
<p>Telephone 01632 960 642<br>shop@example.com</p>
"""},
    }


class Wedding:
    FOLDER = 12
    NAME = "Clara &amp; Tomas"
    KEYWORDS = "wedding, Clara and Tomas, wedding day, ceremony, reception, RSVP, Orchard Hall"
    MAIN_MENU, MAIN_MENU_ATTRS = 4, 'class="mainnav"'
    SECOND_MENU, SECOND_MENU_ATTRS = "2b", 'class="footnav"'
    BRAND = """
<p>Clara &amp; Tomas</p>
<p>Saturday 12 June 2027 &middot; Orchard Hall</p>
"""
    ASIDE = """
<h3>The day</h3>
<p><strong>13:30</strong> Ceremony in the orchard</p>
<p><strong>15:00</strong> Drinks and games on the lawn</p>
<p><strong>18:00</strong> Dinner in the barn</p>
<p><strong>20:30</strong> Dancing until midnight</p>
"""
    FOOTNOTE = """
<p>Made with love by Clara &amp; Tomas &middot; questions to rsvp@example.com</p>
"""
    BODY = """
<body>
<header class="masthead">
<div class="wrap">
<div class="brand">
%(r1)s
</div>
%(menu)s
</div>
</header>
<div class="flowers"></div>
<main class="wrap layout">
<article class="content">
%(r2)s
</article>
<aside class="day">
%(r3)s
</aside>
</main>
<footer class="sitefoot">
<div class="wrap">
%(menu2)s
<div class="footnote">
%(r4)s
</div>
</div>
</footer>
</body>
"""
    PAGES = {
        "index": {"description": "Clara and Tomas are getting married on 12 June 2027 at Orchard Hall: the day, travel, places to stay and RSVP.",
                  "body": """
<h1>We are getting married!</h1>
<p>After eight years, two cities and one very muddy proposal on a hill, we would love you to celebrate with us among the apple trees of Orchard Hall.</p>
<p>""" + pics(["Clara and Tomas on the hill", "The orchard in blossom"]) + """</p>
<h2>Please reply by 1 April</h2>
<p>Let us know whether you can come, and tell us about any food you cannot eat. Children are very welcome.</p>
<p><a href="contact-us.php">Reply to the invitation</a></p>
"""},
        "about-us": {"description": "The story of Clara and Tomas, how they met and their wedding party.",
                     "body": """
<h1>Our story</h1>
<p>We met in 2019 in the queue for a sold-out concert, and neither of us got a ticket. We went for noodles instead, and we have been talking ever since.</p>
<p><img src="bin/about.jpg" alt="Clara and Tomas laughing" width="720" height="480"></p>
<h2>The proposal</h2>
<p>Tomas carried a ring up Fell Top in the rain and dropped it in the mud. Clara found it. She said yes anyway.</p>
<h2>Our wedding party</h2>
<p>Maid of honour Ivy Chen, best man Luca Brandt, and ring bearer Pip, the dog.</p>
"""},
        "picture-gallery": {"description": "Pictures of Clara and Tomas through the years, and of Orchard Hall.",
                            "body": """
<h1>Moments</h1>
<p>A few of our favourite pictures from the last eight years.</p>
<p>""" + pics(["Clara and Tomas on the hill", "The orchard in blossom", "The engagement ring", "Our first home", "The barn at Orchard Hall"]) + """</p>
"""},
        "contact-us": {"description": "RSVP, travel and places to stay for the wedding of Clara and Tomas at Orchard Hall.",
                       "body": """
<h1>RSVP &amp; travel</h1>
<p>Please reply to rsvp@example.com by 1 April with the names of everyone coming and any dietary needs.</p>
<p><img src="bin/map.jpg" alt="Map of the way to Orchard Hall" width="720" height="405"></p>
<h2>Getting to Orchard Hall</h2>
<p>Orchard Hall, Lower Lane, Kestford. A minibus runs from Kestford station at 12:45 and back at midnight.</p>
<h2>Places to stay</h2>
<p>The Kings Arms and Kestford Mill both hold rooms for our guests until 1 May.</p>
"""},
    }


ALL = [Restaurant, Salon, Portfolio, Community, Yoga, GuestHouse, Maker, Wedding]
